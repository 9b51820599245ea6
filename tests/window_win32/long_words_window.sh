#!/usr/bin/env bash
# Measures the Windows window with long words under wine and Xvfb: long_word_window.exe for
# 10,000, 100,000 and 1,000,000 letters in the Standard and Old styles, one table: the Run click's
# own time, the longest the window does not answer while the word renders on the worker thread,
# the painted result, the last column, the page's width and the peak memory.
# Not a test: it checks no speed and prints figures only.
# Usage: long_words_window.sh <build-windows/bin> [letters...]
set -euo pipefail
bin=$(realpath "$1")
shift
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../support/x_session.sh"
run_inside_xvfb "$0" "$bin" "$@"
source "$here/wine_session.sh"
start_wine_session "$bin/../wineprefix"
trap stop_wine_session EXIT

echo '| letters | style | Run click (ms) | longest not answering (ms) | to the painted result (ms) | scroll to the last column, painted (ms) | page width (px) | peak memory (MB) |'
echo '|---:|---|---:|---:|---:|---:|---:|---:|'
for letters in ${*:-10000 100000 1000000}; do
  for style in standard old; do
    wine "$bin/long_word_window.exe" "$style" "$letters" </dev/null 2>/dev/null
  done
done
