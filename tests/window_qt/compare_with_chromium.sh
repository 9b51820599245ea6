#!/usr/bin/env bash
# Renders the start-up page and an Old-style page in headless Chromium and in the main window's
# preview, both at the 444 x 259 the frame strips leave visible, reports the ink's bounding box in
# each and how many pixels differ, and fails when the ink boxes stand more than 1 px apart. Also
# puts the top-left corners side by side, enlarged, in corner-<style>.png.
# Usage: compare_with_chromium.sh <build dir> <output folder>   (needs chromium and imagemagick;
# skipped without, a failure under CI)
set -euo pipefail
source "$(dirname "$0")/../support/skip_policy.sh"
require_tools chromium convert compare
build=$(realpath "$1")
output=$(realpath -m "$2")
mkdir -p "$output"

# Chromium finds Tahoma only when fontconfig is shown Wine's fonts, as on a machine with Tahoma.
fonts_conf="$(realpath "$(dirname "$0")/../support/fonts_with_wine.conf")"
# Chromium's own drawing of Tahoma changed between versions (older ones ignore its 11-pixel bitmap
# strike), so the version goes into the report.
echo "$(chromium --version 2>/dev/null)"

ink_box() {  # the bounding box of the pixels darker than the page's grey
  convert "$1" -alpha off -colorspace gray -threshold 60% -negate -format '%@' info:
}

for style in standard old; do
  page="$output/$style.html"
  "$build/bin/inscribe" --style "$style" --format page "Пример" >"$page"
  profile=$(mktemp -d)
  FONTCONFIG_FILE="$fonts_conf" chromium --headless --no-sandbox --disable-gpu --disable-background-networking \
    --disable-component-update --disable-sync --no-first-run --user-data-dir="$profile" \
    --hide-scrollbars --screenshot="$output/chromium-$style.png" --window-size=444,259 \
    "file://$page" >/dev/null 2>&1
  rm -rf "$profile"
  QT_QPA_PLATFORM=offscreen "$build/bin/preview_snapshot" "$page" "$style" "$output/qt-$style.png"
  convert "$output/qt-$style.png" -alpha off "$output/qt-$style.png"
  different=$(compare -metric AE -fuzz 25% "$output/chromium-$style.png" "$output/qt-$style.png" \
    "$output/difference-$style.png" 2>&1 || true)
  chromium_ink=$(ink_box "$output/chromium-$style.png")
  view_ink=$(ink_box "$output/qt-$style.png")
  echo "$style: ink in Chromium $chromium_ink, in the view $view_ink;" \
    "$different of $((444 * 259)) pixels differ"
  convert \( "$output/chromium-$style.png" -crop 120x60+0+0 +repage -scale 400% \) \
    \( -size 8x240 xc:red \) \( "$output/qt-$style.png" -crop 120x60+0+0 +repage -scale 400% \) \
    +append "$output/corner-$style.png"
  # WxH+X+Y: each number within 1 px.
  read -r -a a <<<"${chromium_ink//[x+]/ }"
  read -r -a b <<<"${view_ink//[x+]/ }"
  for i in 0 1 2 3; do
    if ((a[i] - b[i] > 1 || b[i] - a[i] > 1)); then
      echo "FAIL: $style: the ink stands elsewhere than in Chromium"
      status=1
    fi
  done
done
exit "${status:-0}"
