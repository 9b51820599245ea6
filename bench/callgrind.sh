#!/usr/bin/env bash
# Counts the instructions of each engine step under callgrind at two word lengths and prints the
# growth factor, which is 10 for a linear step when the second length is ten times the first.
#
# Usage: bench/callgrind.sh [ENGINE_ONCE] [SHORT LONG]   (defaults: build-bench/bin/engine_once,
#        10000 100000). Needs valgrind (Debian package valgrind).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
engine_once=${1:-$repo/build-bench/bin/engine_once}
short=${2:-10000}
long=${3:-100000}
[[ -x $engine_once ]] || { echo "engine_once not found: build with -DINSCRIBER_BUILD_BENCH=ON" >&2; exit 1; }
command -v valgrind >/dev/null || { echo "valgrind is missing (Debian package valgrind)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints the instructions of one step's MeasuredRun call.
instructions() {
  valgrind --tool=callgrind --toggle-collect='*MeasuredRun*' --callgrind-out-file="$work/out" \
    "$engine_once" "$@" 2>&1 >/dev/null | awk '/Collected :/ { print $NF }'
}

printf '%-10s %-9s %16s %16s %8s %14s\n' step style "Ir@$short" "Ir@$long" growth Ir/letter
for step in render page clipboard; do
  for style in standard old; do
    small=$(instructions "$step" "$style" "$short")
    large=$(instructions "$step" "$style" "$long")
    awk -v s="$step" -v t="$style" -v a="$small" -v b="$large" -v n="$long" \
      'BEGIN { printf "%-10s %-9s %16d %16d %8.2f %14.1f\n", s, t, a, b, b / a, b / n }'
  done
done
