#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each one for SECONDS (default 60) from the seed corpus,
# two at a time.
# Usage: tests/fuzz/run.sh [SECONDS]   (FUZZ_BUILD_DIR overrides the build folder, default build-fuzz)
set -euo pipefail

seconds="${1:-60}"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
targets=(word_fuzzer page_fuzzer style_file_fuzzer font_fuzzer style_folder_fuzzer)

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DINSCRIBER_BUILD_FUZZ=ON -DINSCRIBER_BUILD_UI=OFF -DINSCRIBER_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j2 --target "${targets[@]}"

# Runs one target from its seed corpus; its report goes to $work/report.txt.
run_target() {
  local target="$1"
  local seeds="$root/tests/fuzz/corpus/${target%_fuzzer}"
  local work="$build/fuzz-runs/$target"
  rm -rf "$work"
  mkdir -p "$work/corpus" "$work/artifacts"
  cp "$seeds"/* "$work/corpus/"
  {
    echo "== $target: ${seconds}s from $(ls "$seeds" | wc -l) seeds"
    if (cd "$work" && "$build/bin/$target" -max_total_time="$seconds" -jobs=1 -workers=1 \
          -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
          -artifact_prefix="$work/artifacts/" corpus >/dev/null 2>&1); then
      tail -n 12 "$work/fuzz-0.log"
    else
      echo "== $target FAILED; log $work/fuzz-0.log, input in $work/artifacts:"
      tail -n 60 "$work/fuzz-0.log"
      return 1
    fi
  } >"$work.report.txt" 2>&1
}

# Two targets at a time, one per core; the reports are printed in the targets' order.
status=0
for ((i = 0; i < ${#targets[@]}; i += 2)); do
  pids=()
  for target in "${targets[@]:i:2}"; do
    run_target "$target" &
    pids+=($!)
  done
  for pid in "${pids[@]}"; do wait "$pid" || status=1; done
  for target in "${targets[@]:i:2}"; do cat "$build/fuzz-runs/$target.report.txt"; done
done
exit "$status"
