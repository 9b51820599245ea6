#!/usr/bin/env bash
# inscribe.exe under wine against the Linux inscribe, byte for byte: standard output, standard
# error and exit status for every style and format, the word sources, --lines, the notice and the
# errors, under C.UTF-8 and under a Russian locale whose ANSI code page is 1251.
# Usage: compare_with_linux.sh WINDOWS_BIN_DIR LINUX_INSCRIBE
# WINDOWS_BIN_DIR holds inscribe.exe and windows_probe.exe; wine runs with the caller's WINEPREFIX.
set -uo pipefail

windows_bin=$(realpath "$1")
linux_inscribe=$(realpath "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
cases=0

fail() {
  echo "FAIL [$LANG] $*"
  failures=$((failures + 1))
}

# Runs one program on the input bytes (a printf format) and the arguments; leaves out, err, status.
run() {
  local name=$1 input=$2
  shift 2
  (cd "$work" && printf "$input" | "$@" >"$name.out" 2>"$name.err"; echo $? >"$name.status")
}

# compare NAME INPUT ARGS...: both programs, the same bytes everywhere.
compare() {
  local name=$1 input=$2
  shift 2
  cases=$((cases + 1))
  run linux "$input" "$linux_inscribe" "$@"
  run windows "$input" wine "$windows_bin/inscribe.exe" "$@"
  for part in out err status; do
    if ! cmp -s "$work/linux.$part" "$work/windows.$part"; then
      fail "$name: standard ${part/status/exit status} differs"
      diff <(od -c "$work/linux.$part" | head -20) <(od -c "$work/windows.$part" | head -20)
    fi
  done
  if [[ $(cat "$work/linux.status") == 0 && ! -s "$work/windows.out" && $* != *--lines* ]]; then
    fail "$name: nothing printed"
  fi
}

check_code_page() {
  local expected=$1 actual
  actual=$(wine "$windows_bin/windows_probe.exe" code-page | tr -d '\r')
  [[ $actual == "$expected" ]] || fail "wine's ANSI code page is $actual, not $expected"
}

compare_everything() {
  printf 'Да, 1\n' >"$work/слово.txt"
  printf 'Пример' >"$work/word.txt"
  local style format word
  for style in standard old; do
    for format in rows refs page clipboard; do
      for word in Пример 'Ёж 1' ЪЫЬ0123456789; do
        compare "$style $format $word" '' --style "$style" --format "$format" "$word"
      done
    done
    compare "$style from standard input" 'Съешь ещё\r\n' -s "$style"
    compare "$style from a Cyrillic word file" '' -s "$style" -f page --word-file слово.txt
    compare "$style lines, clipboard" 'Да\r\nНет\r\n\r\nHi\n' -s "$style" --lines -f clipboard
  done
  compare "default style and format" '' Пример
  compare "words joined by spaces" '' -f page При мер
  compare "equals form of the options" '' --style=old --format=refs Да
  compare "word after --" '' -- -Да
  compare "Ctrl-Z and CR inside standard input" 'Да\032Нет\rДа\n'
  compare "notice of removed Latin letters" 'Hello мир\n'
  compare "notice of invisible characters" 'Да\342\200\213\tДа' -s old
  compare "quiet" 'Hello мир\n' -q
  compare "lines with refused and empty lines" 'Да\n\n!\nНет 1' --lines -s old
  compare "help" '' --help
  compare "version" '' --version
  compare "style list" '' --list-styles
  compare "empty word" '' ''
  compare "refused characters only" '' -s old 'Hi there'
  compare "invalid UTF-8" 'Да\377' -s old
  compare "unknown option" '' --colour Да
  compare "option without a name" '' --=Да
  compare "unknown style" '' -s fancy Да
  compare "unknown format" '' -f png Да
  compare "missing value" '' --style
  compare "value for a switch" '' --lines=yes
  compare "lines as a page" '' --lines -f page Да
  compare "missing word file" '' --word-file нет.txt
  compare "folder as word file" '' --word-file .
  compare "word twice" '' --word-file word.txt Да
}

export WINEDEBUG=-all
for locale in C.UTF-8:1252 ru_RU.UTF-8:1251; do
  export LANG=${locale%%:*}
  unset LC_ALL
  check_code_page "${locale##*:}"
  compare_everything
done
echo "compare_with_linux: $cases cases, $failures failures"
[[ $failures == 0 ]]
