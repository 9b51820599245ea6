#!/usr/bin/env bash
# Builds inscribe at an earlier commit in a temporary worktree and times each command-line
# benchmark of docs/performance.md for that build and this one side by side, in one hyperfine run
# per benchmark, with the floors (`cat` of the output, /bin/true); prints the medians and the
# ratios, this build over the earlier one.
#
# Usage: bench/compare.sh REV [--runs N] [--build DIR]
#   REV      the earlier commit (any name git takes)
#   --build  this checkout's build folder holding bin/inscribe (default: build-bench, else build)
# Needs git, cmake, ninja, hyperfine, python3, figlet and toilet (Debian packages git, cmake,
# ninja-build, hyperfine, python3, figlet, toilet). It is a benchmark, not a test: nothing here fails on a slow figure.
set -euo pipefail
export LC_ALL=C.UTF-8

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
rev=${1:?usage: $0 REV [--runs N] [--build DIR]}
shift
runs=30
build=""
while (($#)); do
  case $1 in
    --runs) runs=$2; shift 2 ;;
    --build) build=$2; shift 2 ;;
    *) echo "usage: $0 REV [--runs N] [--build DIR]" >&2; exit 2 ;;
  esac
done
for tool in git cmake ninja hyperfine python3 figlet toilet; do
  command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
if [[ -z $build ]]; then
  for candidate in "$repo/build-bench" "$repo/build"; do
    if [[ -x $candidate/bin/inscribe ]]; then build=$candidate; break; fi
  done
fi
now=$build/bin/inscribe
[[ -x $now ]] || { echo "bin/inscribe not found in '$build'; build it or pass --build DIR" >&2; exit 1; }

work=$(mktemp -d)
cleanup() {
  git -C "$repo" worktree remove --force "$work/src" >/dev/null 2>&1 || true
  rm -rf "$work"
}
trap cleanup EXIT

# The earlier build: a Release build of inscribe alone, in the temporary worktree.
git -C "$repo" worktree add --detach "$work/src" "$rev" >/dev/null
echo "building inscribe at $(git -C "$work/src" log -1 --format='%h %s' | cut -c1-70)" >&2
cmake -S "$work/src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
nice cmake --build "$work/build" --target inscribe >/dev/null
before=$work/build/bin/inscribe

# 100,000 Russian letters, the same for both builds.
python3 -c "
import random
random.seed(28)
letters = [chr(c) for c in range(0x410, 0x450)]
print(''.join(random.choice(letters) for _ in range(100000)), end='')" >"$work/word100k.txt"
"$now" --word-file "$work/word100k.txt" >"$work/out100k.txt"
# The peers' fonts have no Cyrillic: they get as many Latin characters, in lines of 20, their best
# case, on standard input through sh, whose start-up is counted in their time.
python3 -c "
import random
random.seed(28)
text = ''.join(random.choice('ABCDEFGHIJKLMNOPQRSTUVWXYZ') for _ in range(100000))
print('\n'.join(text[i:i + 20] for i in range(0, len(text), 20)))" >"$work/latin100k.txt"

# One benchmark: its name, the bytes it writes (0: not shown), then the commands, each run with
# output to /dev/null; the first two are the earlier build and this one. Prints the medians in
# milliseconds, the ratio of this build to the earlier one and to each floor, and with a byte count
# this build's milliseconds per MB written.
compare() {
  local name=$1 bytes=$2
  shift 2
  hyperfine -N --style=none --output=null --warmup 3 --runs "$runs" \
    --export-json "$work/result.json" "$@" >/dev/null 2>&1
  python3 - "$name" "$work/result.json" "$bytes" <<'PY'
import json, sys
name, path, size = sys.argv[1], sys.argv[2], int(sys.argv[3])
results = json.load(open(path))['results']
median = [r['median'] * 1000 for r in results]
line = '%-28s before %8.2f ms  now %8.2f ms  now/before %5.2f' % (
    name, median[0], median[1], median[1] / median[0])
for result, other in zip(results[2:], median[2:]):
    program = result['command'].replace("sh -c '", '').split()[0].rsplit('/', 1)[-1]
    line += '  now/%s %5.2f (%.2f ms)' % (program, median[1] / other, other)
if size:
    line += '  %.2f ms/MB' % (median[1] / (size / 1e6))
print(line)
PY
}

echo "# $(date -u +%Y-%m-%dT%H:%MZ), $(nproc) cores, load: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "# before: $rev ($(git -C "$work/src" rev-parse --short HEAD)), now: $(git -C "$repo" rev-parse --short HEAD)"
compare "inscribe Я" 0 "$before Я" "$now Я" "figlet A" "toilet -f standard A"
compare "inscribe --version" 0 "$before --version" "$now --version" "/bin/true"
compare "inscribe --help" 0 "$before --help" "$now --help" "/bin/true"
compare "100,000 letters" "$(wc -c <"$work/out100k.txt")" "$before --word-file $work/word100k.txt" \
  "$now --word-file $work/word100k.txt" "cat $work/out100k.txt" "sh -c 'figlet <$work/latin100k.txt'" \
  "sh -c 'toilet -f standard <$work/latin100k.txt'"
for style in $("$now" --list-styles | awk '{ print $1 }'); do
  "$before" --style "$style" Я >/dev/null 2>&1 || continue
  bytes=$("$now" --style "$style" --word-file "$work/word100k.txt" | wc -c)
  compare "100,000 letters, $style" "$bytes" "$before --style $style --word-file $work/word100k.txt" \
    "$now --style $style --word-file $work/word100k.txt"
done
echo "# load at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
