#!/usr/bin/env bash
# inscribe.exe --save under wine: a Cyrillic folder, a page replaced whole, a missing folder, a
# main.html another program holds open without sharing, a folder that takes no new file (the page
# rewritten in place) and a read-only main.html; each checks the message (the page named in
# Windows form), the exit status, the page's bytes and that no temporary file is left, under
# C.UTF-8 and under a Russian locale (ANSI code page 1251).
# Usage: save_under_wine.sh WINDOWS_BIN_DIR LINUX_INSCRIBE
set -uo pipefail
source "$(dirname "$0")/../support/skip_policy.sh"

windows_bin=$(realpath "$1")
linux_inscribe=$(realpath "$2")
work=$(mktemp -d)
probe_input=$work/probe-input
trap 'exec 7>&- 2>/dev/null; rm -rf "$work"' EXIT
failures=0

fail() {
  echo "FAIL [$LANG] $*"
  failures=$((failures + 1))
}

expect_equal() {
  local what=$1 expected=$2 actual=$3
  [[ $expected == "$actual" ]] || fail "$what: expected '$expected', got '$actual'"
}

# Runs inscribe.exe; leaves out, err and status in the work folder.
inscribe() {
  wine "$windows_bin/inscribe.exe" "$@" >"$work/out" 2>"$work/err"
  echo $? >"$work/status"
}

page_of() {
  "$linux_inscribe" --format page "$@"
}

# Only main.html in the folder: no temporary file is left.
expect_only_the_page() {
  local folder=$1 entries
  entries=$(ls -A "$folder" | tr '\n' ' ')
  expect_equal "$2: entries of the folder" "main.html " "$entries"
}

# A failed save: the message naming the page, exit status 1, nothing printed, the old page whole.
expect_refused() {
  local name=$1 folder=$2 previous=$3
  expect_equal "$name: exit status" 1 "$(cat "$work/status")"
  expect_equal "$name: message" "inscribe: Cannot create file $(winepath -w "$folder")\\main.html" \
    "$(cat "$work/err")"
  [[ ! -s $work/out ]] || fail "$name: something was printed"
  if [[ -n $previous ]]; then
    cmp -s "$folder/main.html" "$previous" || fail "$name: the previous page is not whole"
    expect_only_the_page "$folder" "$name"
  fi
}

save_cases() {
  local folder=$work/папка-$LANG
  mkdir -p "$folder"
  inscribe --save "$(winepath -w "$folder")" --format page Пример
  expect_equal "Cyrillic folder: exit status" 0 "$(cat "$work/status")"
  cmp -s "$folder/main.html" <(page_of Пример) || fail "Cyrillic folder: the page's bytes"
  cmp -s "$work/out" <(page_of Пример) || fail "Cyrillic folder: the printed page"
  expect_only_the_page "$folder" "Cyrillic folder"

  (cd "$work" && wine "$windows_bin/inscribe.exe" --save "папка-$LANG" -s old Ёж >/dev/null)
  cmp -s "$folder/main.html" <(page_of -s old Ёж) || fail "relative folder: the page replaced whole"
  expect_only_the_page "$folder" "relative folder"

  local missing=$work/нет-$LANG
  inscribe --save "$(winepath -w "$missing" | tr '\\' /)" Да
  expect_refused "missing folder, named with slashes" "$missing" ""

  cp "$folder/main.html" "$work/previous"
  mkfifo "$probe_input"
  wine "$windows_bin/windows_probe.exe" hold "$(winepath -w "$folder/main.html")" \
    <"$probe_input" >"$work/probe-out" 2>&1 &
  local probe=$!
  exec 7>"$probe_input"
  for _ in $(seq 100); do
    grep -q held "$work/probe-out" 2>/dev/null && break
    sleep 0.1
  done
  grep -q held "$work/probe-out" || fail "locked page: the probe did not take the file"
  inscribe --save "$(winepath -w "$folder")" Пример
  expect_refused "page held open without sharing" "$folder" "$work/previous"
  exec 7>&-
  wait "$probe"
  rm -f "$probe_input"

  # A folder that takes no new file, even from root: the writable page is rewritten in place.
  if chattr +i "$folder" 2>/dev/null; then
    inscribe --save "$(winepath -w "$folder")" -s old Пример
    chattr -i "$folder"
    expect_equal "folder that takes no new file: exit status" 0 "$(cat "$work/status")"
    cmp -s "$folder/main.html" <(page_of -s old Пример) ||
      fail "folder that takes no new file: the page rewritten in place"
    expect_only_the_page "$folder" "folder that takes no new file"
    cp "$folder/main.html" "$work/previous"
  else
    case_unavailable "[$LANG] this file system cannot make a folder immutable (chattr +i)"
  fi

  chmod 444 "$folder/main.html"
  inscribe --save "$(winepath -w "$folder")" Пример
  expect_refused "read-only page" "$folder" "$work/previous"
  chmod 644 "$folder/main.html"
}

export WINEDEBUG=-all
for locale in C.UTF-8 ru_RU.UTF-8; do
  export LANG=$locale
  unset LC_ALL
  save_cases
done
echo "save_under_wine: $failures failures"
[[ $failures == 0 ]]
