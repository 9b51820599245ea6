# The preview comparison both windows share: the start-up page and an Old-style page drawn by
# headless Chromium and by a window's preview at the same size, the ink's bounding box of each
# reported, and a failure when they stand more than the tolerance apart on any side. The top-left
# corners are put side by side, enlarged, in corner-<style>.png.
# Usage, after sourcing: compare_preview_with_chromium <inscribe> <output folder> <W>x<H> <tolerance>
#   <snapshot command...>, where the command is called with <page> <style> <picture.png> appended.
# Needs chromium and imagemagick.

# Chromium finds Tahoma only when fontconfig is shown Wine's fonts, as on a machine with Tahoma.
chromium_fonts_conf="$(realpath "$(dirname "${BASH_SOURCE[0]}")/fonts_with_wine.conf")"

ink_box() {  # left top right bottom of the pixels darker than the page's grey
  convert "$1" -alpha off -colorspace gray -threshold 60% -negate -format '%@' info: |
    sed -E 's/^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$/\3 \4 \1 \2/' |
    awk '{ print $1, $2, $1 + $3 - 1, $2 + $4 - 1 }'
}

chromium_screenshot() {  # <page> <picture.png> <W>,<H>
  local profile
  profile=$(mktemp -d)
  FONTCONFIG_FILE="$chromium_fonts_conf" chromium --headless --no-sandbox --disable-gpu \
    --disable-background-networking --disable-component-update --disable-sync --no-first-run \
    --user-data-dir="$profile" --hide-scrollbars --screenshot="$2" --window-size="$3" \
    "file://$1" >/dev/null 2>&1
  rm -rf "$profile"
}

compare_preview_with_chromium() {
  local inscribe=$1 output=$2 size=$3 tolerance=$4
  shift 4
  local failures=0 style page chromium_ink view_ink
  # Chromium's own drawing of Tahoma changed between versions (older ones ignore its 11-pixel
  # bitmap strike), so the version goes into the report.
  chromium --version 2>/dev/null || true
  for style in standard old; do
    page="$output/$style.html"
    "$inscribe" --style "$style" --format page "Пример" >"$page"
    chromium_screenshot "$page" "$output/chromium-$style.png" "${size/x/,}"
    "$@" "$page" "$style" "$output/view-$style.png"
    convert "$output/view-$style.png" -alpha off "$output/view-$style.png"
    chromium_ink=$(ink_box "$output/chromium-$style.png")
    view_ink=$(ink_box "$output/view-$style.png")
    echo "$style: ink (left top right bottom) in Chromium $chromium_ink, in the preview $view_ink"
    convert \( "$output/chromium-$style.png" -crop 120x60+0+0 +repage -scale 400% \) \
      \( -size 8x240 xc:red \) \( "$output/view-$style.png" -crop 120x60+0+0 +repage -scale 400% \) \
      +append "$output/corner-$style.png"
    local -a a b
    read -r -a a <<<"$chromium_ink"
    read -r -a b <<<"$view_ink"
    for i in 0 1 2 3; do
      if ((a[i] - b[i] > tolerance || b[i] - a[i] > tolerance)); then
        echo "FAIL: $style: the ink stands more than $tolerance px from where Chromium draws it"
        failures=$((failures + 1))
        break
      fi
    done
  done
  ((failures == 0))
}
