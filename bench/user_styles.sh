#!/usr/bin/env bash
# What 1,000 user style files cost: inscribe --version, inscribe -s standard Да and the window's
# first paint, each with no user style and with 1,000 of them (copies of the tiny style, 12 KiB
# each, under ids of their own), and the ratio against the limits of docs/performance.md:
# --version at most 1.2 times, -s standard at most 1.5 times, the first paint at most 1.3 times
# its time without. Prints the figures and exits 1 when a ratio passes its limit.
#
# Usage: bench/user_styles.sh [BUILD_DIR]   (default build-bench, else build; the window is measured
# when BUILD_DIR/bin/inscriber exists). Needs hyperfine and jq, and for the window Xvfb and GNU time.
set -euo pipefail
export LC_ALL=C.UTF-8

source "$(dirname "${BASH_SOURCE[0]}")/find_build.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/none/inscriber/styles" "$work/many/inscriber/styles"
for n in $(seq -w 1 1000); do
  sed -e "s/^id: tiny$/id: user-$n/" -e "s/^name: .*/name: Стиль $n/" \
    "$repo/engine/styles/tiny.style" >"$work/many/inscriber/styles/user-$n.style"
done

status=0
# Prints the ratio and whether it keeps to its limit: check NAME WITHOUT_MS WITH_MS LIMIT
check() {
  awk -v name="$1" -v a="$2" -v b="$3" -v limit="$4" 'BEGIN {
    ratio = b / a
    printf "%-28s %10.2f %10.2f %8.2f %8.2f  %s\n", name, a, b, ratio, limit, ratio <= limit ? "ok" : "OVER"
    exit ratio <= limit ? 0 : 1 }' || status=1
}

# The mean of a command in milliseconds, with the user folder of DATA: mean_ms DATA ARGUMENTS...
mean_ms() {
  local data=$1; shift
  XDG_DATA_HOME=$data hyperfine --style none --warmup 5 --min-runs 40 -N --export-json "$work/run.json" \
    --output=null "$(printf '%q ' "$build/bin/inscribe" "$@")" >/dev/null 2>&1
  jq '.results[0].mean * 1000' "$work/run.json"
}

printf '%-28s %10s %10s %8s %8s\n' measure none_ms 1000_ms ratio limit
check "inscribe --version" "$(mean_ms "$work/none" --version)" "$(mean_ms "$work/many" --version)" 1.2
check "inscribe -s standard Да" "$(mean_ms "$work/none" -s standard Да)" \
  "$(mean_ms "$work/many" -s standard Да)" 1.5
# Not a limit: a style of the user's, the last of the 1,000 in name order.
printf '%-28s %10s %10.2f\n' "inscribe -s user-1000 Да" - "$(mean_ms "$work/many" -s user-1000 Да)"

if [[ -x $build/bin/inscriber ]]; then
  # One start-up run over both folders, each started through a script of its own.
  for data in none many; do
    printf '#!/bin/sh\nXDG_DATA_HOME=%q exec %q\n' "$work/$data" "$build/bin/inscriber" >"$work/$data.sh"
    chmod +x "$work/$data.sh"
  done
  "$repo/bench/startup.sh" --runs 21 "$work/none.sh" "$work/many.sh" >"$work/startup.txt"
  check "window first paint" "$(awk 'NR == 2 { print $2 }' "$work/startup.txt")" \
    "$(awk 'NR == 3 { print $2 }' "$work/startup.txt")" 1.3
fi
exit "$status"
