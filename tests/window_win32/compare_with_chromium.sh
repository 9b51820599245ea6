#!/usr/bin/env bash
# Renders the start-up page and an Old-style page in headless Chromium and in the Windows window's
# preview (preview_snapshot.exe under wine), both at 449 x 266, and fails when the ink's bounding
# boxes differ by more than 2 pixels on any side.
# Usage: compare_with_chromium.sh <build-windows/bin> <inscribe> <output folder>
# Needs chromium, imagemagick, wine and xvfb-run (skipped without, a failure under CI).
set -euo pipefail
bin=$(realpath "$1")
inscribe=$(realpath "$2")
output=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$output"

source "$here/../support/skip_policy.sh"
require_tools chromium convert wine xvfb-run
source "$here/../support/x_session.sh"
run_inside_xvfb "$0" "$bin" "$inscribe" "$output"
source "$here/wine_session.sh"
start_wine_session "$bin/../wineprefix"
trap stop_wine_session EXIT

# Chromium finds Tahoma only when fontconfig is shown Wine's fonts, as on a machine with Tahoma.
fonts_conf="$(realpath "$(dirname "$0")/../support/fonts_with_wine.conf")"
# Chromium's own drawing of Tahoma changed between versions (older ones ignore its 11-pixel bitmap
# strike), so the version goes into the report.
echo "$(chromium --version 2>/dev/null)"

ink_box() {  # left top right bottom of the pixels darker than the page's grey
  convert "$1" -alpha off -colorspace gray -threshold 60% -negate -format '%@' info: |
    sed -E 's/^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$/\3 \4 \1 \2/' |
    awk '{ print $1, $2, $1 + $3 - 1, $2 + $4 - 1 }'
}

failures=0
for style in standard old; do
  page="$output/$style.html"
  "$inscribe" --style "$style" --format page "Пример" >"$page"
  profile=$(mktemp -d)
  FONTCONFIG_FILE="$fonts_conf" chromium --headless --no-sandbox --disable-gpu \
    --disable-background-networking --disable-component-update --disable-sync --no-first-run \
    --user-data-dir="$profile" --hide-scrollbars --screenshot="$output/chromium-$style.png" \
    --window-size=449,266 "file://$page" >/dev/null 2>&1
  rm -rf "$profile"
  wine "$bin/preview_snapshot.exe" "$page" "$output/windows-$style.bmp" >/dev/null 2>&1 </dev/null
  convert "$output/windows-$style.bmp" "$output/windows-$style.png"
  read -r cl ct cr cb <<<"$(ink_box "$output/chromium-$style.png")"
  read -r wl wt wr wb <<<"$(ink_box "$output/windows-$style.png")"
  echo "$style: ink in Chromium $cl,$ct..$cr,$cb, in the Windows preview $wl,$wt..$wr,$wb"
  for pair in "$cl $wl" "$ct $wt" "$cr $wr" "$cb $wb"; do
    read -r a b <<<"$pair"
    if ((a - b > 2 || b - a > 2)); then
      echo "FAIL: $style: the ink boxes differ by more than 2 pixels"
      failures=$((failures + 1))
      break
    fi
  done
done
((failures == 0))
