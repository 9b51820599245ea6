#!/usr/bin/env bash
# Renders the start-up page and an Old-style page in headless Chromium and in the preview view, both
# at 449 x 266, and reports the ink's bounding box in each and how many pixels differ.
# Usage: compare_with_chromium.sh <build dir> <output folder>   (needs chromium and imagemagick)
set -euo pipefail
build=$(realpath "$1")
output=$(realpath -m "$2")
mkdir -p "$output"

# Chromium finds Tahoma only when fontconfig is shown Wine's fonts, as on a machine with Tahoma.
cat >"$output/fonts.conf" <<'CONF'
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>/usr/share/wine/fonts</dir>
</fontconfig>
CONF

ink_box() {  # the bounding box of the pixels darker than the page's grey
  convert "$1" -alpha off -colorspace gray -threshold 60% -negate -format '%@' info:
}

for style in standard old; do
  page="$output/$style.html"
  "$build/bin/inscribe" --style "$style" --format page "Пример" >"$page"
  profile=$(mktemp -d)
  FONTCONFIG_FILE="$output/fonts.conf" chromium --headless --no-sandbox --disable-gpu --disable-background-networking \
    --disable-component-update --disable-sync --no-first-run --user-data-dir="$profile" \
    --hide-scrollbars --screenshot="$output/chromium-$style.png" --window-size=449,266 \
    "file://$page" >/dev/null 2>&1
  rm -rf "$profile"
  QT_QPA_PLATFORM=offscreen "$build/bin/preview_snapshot" "$page" "$style" "$output/qt-$style.png"
  convert "$output/qt-$style.png" -alpha off "$output/qt-$style.png"
  different=$(compare -metric AE -fuzz 25% "$output/chromium-$style.png" "$output/qt-$style.png" \
    "$output/difference-$style.png" 2>&1 || true)
  echo "$style: ink in Chromium $(ink_box "$output/chromium-$style.png")," \
    "in the view $(ink_box "$output/qt-$style.png"); $different of $((449 * 266)) pixels differ"
done
