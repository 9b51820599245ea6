#!/usr/bin/env bash
# Runs bench/long_word_window.cpp under a private Xvfb server for 10,000, 100,000 and 1,000,000
# letters in each style and prints one table. Needs Xvfb (Debian package xvfb).
#   bench/long_words_window.sh [build-bench/bin/long_word_window]
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${1:-$repo/build-bench/bin/long_word_window}
[[ -x $program ]] || { echo "$program not found: build with the window and the benchmarks on" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (Debian package xvfb)" >&2; exit 1; }

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
echo '| letters | style | paste blocks (ms) | Run handler (ms) | longest unanswered after Run (ms) | painted result (ms) | memory before / peak / after (MB) |'
echo '|---:|---|---:|---:|---:|---:|---|'
for letters in 10000 100000 1000000; do
  for style in standard old; do
    XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb \
      xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' "$program" "$style" "$letters"
  done
done
