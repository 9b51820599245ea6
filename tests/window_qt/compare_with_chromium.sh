#!/usr/bin/env bash
# The Qt window's preview against headless Chromium, both at the 444 x 259 the frame strips leave
# visible: the ink of the start-up page and of an Old-style page within 1 px.
# Usage: compare_with_chromium.sh <build dir> <output folder>   (needs chromium and imagemagick;
# skipped without, a failure under CI)
set -euo pipefail
source "$(dirname "$0")/../support/skip_policy.sh"
require_tools chromium convert
source "$(dirname "$0")/../support/preview_against_chromium.sh"
build=$(realpath "$1")
output=$(realpath -m "$2")
mkdir -p "$output"

qt_preview() {  # <page> <style> <picture.png>
  QT_QPA_PLATFORM=offscreen "$build/bin/preview_snapshot" "$1" "$2" "$3"
}
compare_preview_with_chromium "$build/bin/inscribe" "$output" 444x259 1 qt_preview
