#!/usr/bin/env bash
# What judging a user style's shape in the reading fonts adds to a render of 100,000 letters:
# `inscribe -s mine --word-file W` (a copy of the Standard style as a user style, which drifts, so
# the warning is judged and printed) against the same command with -q (nothing judged), side by
# side with hyperfine; prints hyperfine's table and the ratio, and exits 1 above the limit of
# docs/performance.md (1.10).
#
# Usage: bench/shape_warning.sh [BUILD_DIR]   (default build-bench, else build). Needs hyperfine and
# jq.
set -euo pipefail
export LC_ALL=C.UTF-8

source "$(dirname "${BASH_SOURCE[0]}")/find_build.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/inscriber/styles"
sed -e 's/^id: standard$/id: mine/' -e 's/^name: .*/name: Мой/' \
  "$repo/engine/styles/standard.style" >"$work/inscriber/styles/mine.style"
word='Буквыслов'
while ((${#word} < 100000)); do word+=$word; done
printf '%s' "${word:0:100000}" >"$work/word.txt"

inscribe=$build/bin/inscribe
XDG_DATA_HOME=$work "$inscribe" -s mine --word-file "$work/word.txt" 2>&1 >/dev/null |
  grep -q 'does not keep its shape' || { echo "the user style drew no warning" >&2; exit 1; }

XDG_DATA_HOME=$work hyperfine -N --style basic --warmup 5 --min-runs 60 \
  --export-json "$work/run.json" \
  -n 'without the check (-q)' "$inscribe -q -s mine --word-file $work/word.txt" \
  -n 'with the check' "$inscribe -s mine --word-file $work/word.txt"
ratio=$(jq '.results[1].median / .results[0].median' "$work/run.json")
printf 'medians: %s ms without, %s ms with; ratio %.3f (limit 1.10)\n' \
  "$(jq '.results[0].median * 1000' "$work/run.json")" \
  "$(jq '.results[1].median * 1000' "$work/run.json")" "$ratio"
awk -v r="$ratio" 'BEGIN { exit !(r <= 1.10) }'
