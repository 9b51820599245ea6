#!/usr/bin/env bash
# Runs every comparison of docs/performance.md in one go, on a build made with
# -DINSCRIBER_BUILD_BENCH=ON (and the window on for the start-up and Run click figures).
#
# Usage: bench/run_all.sh [bench/peers.sh options, e.g. --toilet-line-max 10000]
set -euo pipefail

bench=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
echo "# $(date -u +%Y-%m-%dT%H:%MZ), $(nproc) cores, load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "## Engine (warm heap)"; "$bench/engine.sh"
echo "## Engine (cold heap)"; "$bench/engine.sh" --cold-heap
echo "## Engine instructions"; "$bench/callgrind.sh"
echo "## Whole processes"; "$bench/peers.sh" "$@"
echo "## Window start-up"; "$bench/startup.sh"
echo "## Run click to repainted preview"
"$bench/run_click.sh" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
echo "# load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
