#!/usr/bin/env bash
# Starts window programs under one Xvfb server several times each, taking turns, and prints, per
# program, the median time from process start to its first paint and the median peak memory (RSS),
# with the ratios to the first program.
#
# Usage: bench/startup.sh [--runs N] [PROGRAM...]
# Default programs: build-bench/bin/empty_window, then inscriber from build-bench or build.
# Protocol: the program is started with INSCRIBER_REPORT_FIRST_PAINT=1; when its first paint is
# done it writes the line "first-paint-epoch-ns <nanoseconds since the Unix epoch>" to stderr and
# quits. Needs Xvfb and GNU time (Debian packages xvfb, time).
set -euo pipefail
export LC_ALL=C.UTF-8

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
runs=10
programs=()
while (($#)); do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    -*) echo "usage: $0 [--runs N] [PROGRAM...]" >&2; exit 2 ;;
    *) programs+=("$1"); shift ;;
  esac
done
if ((${#programs[@]} == 0)); then
  programs=("$repo/build-bench/bin/empty_window")
  for dir in build-bench build; do
    if [[ -x $repo/$dir/bin/inscriber ]]; then programs+=("$repo/$dir/bin/inscriber"); break; fi
  done
fi
for tool in Xvfb /usr/bin/time timeout; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (Debian packages xvfb, time)" >&2; exit 1; }
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [[ -n $xvfb_pid ]]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# The server does not reset between programs: a start during a reset could be turned away.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
for _ in $(seq 100); do [[ -s $work/display ]] && break; sleep 0.05; done
[[ -s $work/display ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work
export INSCRIBER_REPORT_FIRST_PAINT=1

# Starts a program once; prints "<milliseconds to first paint> <peak RSS in KiB>".
measure_once() {
  local start paint
  start=${EPOCHREALTIME/./}  # microseconds, taken in the shell just before the program starts
  if ! /usr/bin/time -f %M -o "$work/rss" timeout 20 "$1" 2>"$work/stderr" >/dev/null; then
    echo "$1 failed:" >&2; cat "$work/stderr" >&2; return 1
  fi
  paint=$(awk '$1 == "first-paint-epoch-ns" { print $2; exit }' "$work/stderr")
  [[ -n $paint ]] || { echo "$1 reported no first paint" >&2; return 1; }
  echo "$(((paint / 1000 - start) / 10)) $(tail -n 1 "$work/rss")"  # hundredths of a millisecond
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

printf '%-44s %14s %12s %12s %10s\n' program first_paint_ms time_ratio peak_rss_kib rss_ratio
# The programs take turns, one run each, so that a change of the machine's load between the first
# runs and the last weighs on every program alike.
measured=()
for index in "${!programs[@]}"; do
  if measure_once "${programs[$index]}" >/dev/null; then  # also warms the caches up
    measured+=("$index")
    : >"$work/samples-$index"
  fi
done
for _ in $(seq "$runs"); do
  for index in "${measured[@]}"; do measure_once "${programs[$index]}" >>"$work/samples-$index"; done
done
reference_time="" reference_rss=""
for index in "${!programs[@]}"; do
  program=${programs[$index]}
  if [[ ! -f $work/samples-$index ]]; then
    printf '%-44s %14s\n' "${program#"$repo"/}" "no first-paint report"
    continue
  fi
  time_ms=$(cut -d' ' -f1 "$work/samples-$index" | median | awk '{ print $1 / 100 }')
  rss=$(cut -d' ' -f2 "$work/samples-$index" | median)
  : "${reference_time:=$time_ms}" "${reference_rss:=$rss}"
  awk -v p="${program#"$repo"/}" -v t="$time_ms" -v r="$rss" -v t0="$reference_time" -v r0="$reference_rss" \
    'BEGIN { printf "%-44s %14.1f %12.2f %12d %10.2f\n", p, t, t / t0, r, r / r0 }'
done
