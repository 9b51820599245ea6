#!/usr/bin/env bash
# Runs the Run-click timing (build-bench/bin/run_click_bench) under a private Xvfb server; extra
# arguments go to Google Benchmark. Needs Xvfb (Debian package xvfb).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
program=${RUN_CLICK_BENCH:-$repo/build-bench/bin/run_click_bench}
[[ -x $program ]] || { echo "$program not found: build with the window and the benchmarks on" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (Debian package xvfb)" >&2; exit 1; }

runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
XDG_RUNTIME_DIR=$runtime QT_QPA_PLATFORM=xcb \
  xvfb-run -a -s '-screen 0 1280x1024x24 -nolisten tcp' "$program" "$@"
