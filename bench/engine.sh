#!/usr/bin/env bash
# Runs the engine benchmarks and prints one line per step, style and word length: the time per
# call, letters and output bytes per second, and the growth from 10,000 to 100,000 letters
# (linear is 10; the goal is at most 11).
#
# Usage: bench/engine.sh [--cold-heap] [ENGINE_BENCH] [extra Google Benchmark arguments]
# By default the C library keeps freed memory for the next call (a warm heap), so that the figures
# are the engine's own work; with --cold-heap it gives large blocks back to the system after every
# call, as it does by default, and each call also pays the kernel for fresh zeroed pages.
# Needs jq (Debian package jq).
set -euo pipefail

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
engine_bench=$repo/build-bench/bin/engine_bench
if [[ ${1:-} == --cold-heap ]]; then
  shift
else
  export GLIBC_TUNABLES=glibc.malloc.mmap_threshold=33554432:glibc.malloc.trim_threshold=4294967296
fi
if [[ ${1:-} != "" && ${1:-} != -* ]]; then engine_bench=$1; shift; fi
[[ -x $engine_bench ]] || { echo "engine_bench not found: build with -DINSCRIBER_BUILD_BENCH=ON" >&2; exit 1; }
command -v jq >/dev/null || { echo "jq is missing (Debian package jq)" >&2; exit 1; }

"$engine_bench" --benchmark_min_time=0.5 --benchmark_format=json "$@" 2>/dev/null |
  jq -r '
    [.benchmarks[] | select(.run_type == "iteration")] as $runs
    | ($runs | map({key: .name, value: .real_time}) | from_entries) as $time
    | ["benchmark", "time_us", "Mletters/s", "MB/s", "growth"],
      ($runs[] | . as $run | ($run.name | split("/")) as $part
        | [$run.name, ($run.real_time * 100 | round / 100),
           ($run.items_per_second / 1e4 | round / 100), ($run.bytes_per_second / 1e4 | round / 100),
           (if $part[2] == "100000"
            then ($run.real_time / $time[$part[0] + "/" + $part[1] + "/10000"] * 100 | round / 100)
            else "" end)])
    | @tsv' |
  awk -F'\t' '{ printf "%-30s %12s %12s %12s %8s\n", $1, $2, $3, $4, $5 }'
