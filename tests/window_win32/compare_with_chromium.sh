#!/usr/bin/env bash
# The Windows window's preview (preview_snapshot.exe under wine) against headless Chromium, both at
# 449 x 266: the ink of the start-up page and of an Old-style page within 2 px.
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
source "$here/../support/preview_against_chromium.sh"

windows_preview() {  # <page> <style> <picture.png>
  wine "$bin/preview_snapshot.exe" "$1" "${3%.png}.bmp" >/dev/null 2>&1 </dev/null
  convert "${3%.png}.bmp" "$3"
}
compare_preview_with_chromium "$inscribe" "$output" 449x266 2 windows_preview
