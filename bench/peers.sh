#!/usr/bin/env bash
# Times inscribe against figlet and toilet as whole processes, output to /dev/null, and prints one
# line per program and size with the median and the ratio to inscribe's Standard style.
#
# Usage: bench/peers.sh [--inscribe PATH] [--sizes "1 1000 10000 100000"] [--max-runs N]
#                       [--figlet-line-max CHARS] [--toilet-line-max CHARS]
# Needs figlet, toilet and hyperfine on PATH (Debian packages figlet, toilet, hyperfine); installs
# nothing. The peers' default fonts have no Cyrillic, so they get Latin text of the same length,
# inscribe gets Russian text. --figlet-line-max and --toilet-line-max skip that peer's single-line
# runs above that many characters: they grow quadratically, and toilet needs minutes for 100,000.
set -euo pipefail
export LC_ALL=C.UTF-8

repo=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
inscribe=""
sizes="1 1000 10000 100000"
max_runs=30
figlet_line_max=100000
toilet_line_max=100000

while (($#)); do
  case $1 in
    --inscribe) inscribe=$2; shift 2 ;;
    --sizes) sizes=$2; shift 2 ;;
    --max-runs) max_runs=$2; shift 2 ;;
    --figlet-line-max) figlet_line_max=$2; shift 2 ;;
    --toilet-line-max) toilet_line_max=$2; shift 2 ;;
    *) echo "usage: $0 [--inscribe PATH] [--sizes LIST] [--max-runs N]" \
         "[--figlet-line-max CHARS] [--toilet-line-max CHARS]" >&2
       exit 2 ;;
  esac
done

if [[ -z $inscribe ]]; then
  for candidate in "$repo/build-bench/bin/inscribe" "$repo/build/bin/inscribe"; do
    if [[ -x $candidate ]]; then inscribe=$candidate; break; fi
  done
fi
[[ -x $inscribe ]] || { echo "inscribe not found; pass --inscribe PATH" >&2; exit 1; }
for tool in figlet toilet hyperfine; do
  command -v "$tool" >/dev/null || { echo "$tool is missing (Debian package $tool)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints a block repeated and cut to exactly $2 characters, without a line end.
repeat_to_length() {
  local text=$1
  while ((${#text} < $2)); do text+=$text; done
  printf '%s' "${text:0:$2}"
}

# Times one command; prints its median in seconds. A command that starts with "<" is run without
# a shell (its words split by hyperfine), any other through bash, whose start-up hyperfine subtracts.
median_seconds() {
  local size=$1 command=$2 warmup=3 shell=(--shell=bash)
  ((size > 10000)) && warmup=0
  if [[ $command == "<"* ]]; then shell=(-N); command=${command:1}; fi
  hyperfine "${shell[@]}" --style=none --output=null --warmup "$warmup" --min-runs 3 \
    --max-runs "$max_runs" --export-csv "$work/result.csv" "$command" >&2
  awk -F, 'NR == 1 { for (i = 1; i <= NF; ++i) if ($i == "median") column = i }
           NR == 2 { print $column }' "$work/result.csv"
}

printf '%-34s %8s %12s %10s\n' program chars median_ms ratio
for size in $sizes; do
  repeat_to_length 'Буква5слов' "$size" >"$work/russian.txt"
  repeat_to_length 'Bukva5slov' "$size" >"$work/latin.txt"
  fold -w 20 "$work/latin.txt" >"$work/lines.txt"
  echo >>"$work/lines.txt"
  wide=$((size * 10 > 80 ? size * 10 : 80))  # ten columns a character: wide enough, not larger

  declare -A commands=(
    ["inscribe --style standard"]="<$inscribe --style standard --word-file $work/russian.txt"
    ["inscribe --style old"]="<$inscribe --style old --word-file $work/russian.txt"
    ["figlet, 20-character lines"]="figlet -w 200 < '$work/lines.txt'"
    ["toilet -f standard, 20-char lines"]="toilet -f standard -w 200 < '$work/lines.txt'"
  )
  if ((size <= figlet_line_max)); then
    commands["figlet, one line"]="<figlet -w $wide $(<"$work/latin.txt")"
  fi
  if ((size <= toilet_line_max)); then
    commands["toilet -f standard, one line"]="<toilet -f standard -w $wide $(<"$work/latin.txt")"
  fi

  reference=""
  for program in "inscribe --style standard" "inscribe --style old" "figlet, one line" \
    "figlet, 20-character lines" "toilet -f standard, one line" \
    "toilet -f standard, 20-char lines"; do
    if [[ -z ${commands[$program]:-} ]]; then
      printf '%-34s %8s %12s %10s\n' "$program" "$size" skipped -
      continue
    fi
    median=$(median_seconds "$size" "${commands[$program]}")
    [[ -n $reference ]] || reference=$median
    awk -v p="$program" -v n="$size" -v m="$median" -v r="$reference" \
      'BEGIN { printf "%-34s %8d %12.2f %10.2f\n", p, n, m * 1000, m / r }'
  done
  unset commands
done
