#!/usr/bin/env bash
# The engine's drift against real layout: every built-in style's rows for a word laid out in
# headless Chromium in every reading font, from the same font files as the advance table, one span
# per cell; the drift measured from where Chromium put the spans must agree with the engine's
# within 0.1 cell.
#   usage: chromium_agreement.sh <reading_font_layout_page> [WORD...]
set -uo pipefail
source "$(dirname "$0")/../support/skip_policy.sh"
page_maker=$1
shift
words=("$@")
((${#words[@]})) || words=("Привет" "Щука, ёж и 1970" "ЮЛАЖЫЬ")

require_tools chromium
for font in /usr/share/wine/fonts/tahoma.ttf \
  /usr/share/fonts/truetype/roboto/unhinted/RobotoTTF/Roboto-Regular.ttf \
  /usr/share/fonts/truetype/open-sans/OpenSans-Regular.ttf \
  /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf \
  /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf \
  /usr/share/fonts/truetype/noto/NotoSans-Regular.ttf \
  /usr/share/fonts/truetype/noto/NotoSansSymbols2-Regular.ttf \
  /usr/share/fonts/truetype/noto/NotoColorEmoji.ttf; do
  [[ -f $font ]] || skip_check "$font is not installed"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
for word in "${words[@]}"; do
  "$page_maker" "$word" >"$work/page.html" || { echo "FAIL: no page for $word"; exit 1; }
  chromium --headless --no-sandbox --disable-gpu --disable-background-networking \
    --disable-component-update --disable-sync --no-first-run --user-data-dir="$work/profile" \
    --allow-file-access-from-files --virtual-time-budget=20000 --dump-dom \
    "file://$work/page.html" 2>/dev/null |
    sed -n '/<pre id="report">/,/<\/pre>/p' | sed 's/<[^>]*>//g' >"$work/report.txt"
  checked=$(grep -c '^ok ' "$work/report.txt")
  failed=$(grep -c '^FAIL ' "$work/report.txt")
  echo "\"$word\": $checked blocks agree, $failed do not"
  grep '^FAIL ' "$work/report.txt"
  if ((checked == 0 || failed > 0)); then failures=$((failures + 1)); fi
done
((failures == 0))
