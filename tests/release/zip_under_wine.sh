#!/usr/bin/env bash
# The Windows zip under wine and Xvfb: unpacked into a folder with Cyrillic letters, inscribe.exe
# prints what the Linux inscribe prints and the window starts with its page beside it and runs a
# word; from a read-only folder (the same files under a read-only bind mount) inscribe.exe prints
# the same, and the window starts too, keeping its page in %LOCALAPPDATA%\inscriber and writing
# nothing beside itself.
# Usage: zip_under_wine.sh <the release's zip> <inscribe> <wine prefix>
# Needs wine, xvfb-run, xdotool, xclip and unzip; skipped without, a failure under CI. Without the
# right to mount (outside a root shell), the read-only folder is noted as a case this machine
# cannot run.
set -uo pipefail
export LC_ALL=C.UTF-8
zip=$(realpath "$1")
inscribe=$(realpath "$2")
prefix=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../support/skip_policy.sh"
require_tools wine xvfb-run xdotool xclip unzip
source "$here/../support/x_session.sh"
run_inside_xvfb "$0" "$zip" "$inscribe" "$prefix"
source "$here/../window_win32/wine_session.sh"
start_wine_run "$prefix"
failure_shots=inscriber-zip-failure
source "$here/../support/failures.sh"
source "$here/installed_copy.sh"
source "$here/window_run.sh"

read_only=
cleanup() {
  [[ -n $read_only ]] && umount "$read_only" 2>/dev/null
  end_wine_run
}
trap cleanup EXIT

unpacked="$work/Мои программы"
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked" || fail "the zip does not unpack"
folder=$(find "$unpacked" -mindepth 1 -maxdepth 1 -type d)
"$inscribe" --style old Пример >"$work/expected"

prints_as_linux() {  # <folder>
  (cd "$work" && wine "$1/inscribe.exe" --style old Пример </dev/null >"$work/printed" 2>&1)
  cmp -s "$work/expected" "$work/printed" || fail "inscribe.exe printed $(head -c 300 "$work/printed")"
}

current_step="a Cyrillic folder"
prints_as_linux "$folder"
start_window "$folder/inscriber.exe"
if [[ -n $window ]]; then
  expect_page "the start-up page" "$folder/main.html" standard Пример
  run_word "$folder/main.html" Архив
  expect_page "the page after Run" "$folder/main.html" standard Архив
  close_window
fi
rm -f "$folder/main.html"

current_step="a read-only folder"
read_only="$work/Только чтение"
mkdir -p "$read_only"
if ! mount --bind "$folder" "$read_only" 2>/dev/null; then
  read_only=
  case_unavailable "a read-only folder needs the right to mount one (a root shell)"
elif ! mount -o remount,ro,bind "$read_only" 2>/dev/null; then
  case_unavailable "this system does not make a bind mount read-only"
else
  prints_as_linux "$read_only"
  local_page="$(unix_path "$(windows_path '%LOCALAPPDATA%')")/inscriber/main.html"
  rm -f "$local_page"
  start_window "$read_only/inscriber.exe"
  if [[ -n $window ]]; then
    expect_page "the start-up page in the local data folder" "$local_page" standard Пример
    run_word "$local_page" Чтение
    expect_page "the page after Run" "$local_page" standard Чтение
    close_window
  fi
  [[ $(cd "$folder" && ls -A | LC_ALL=C sort | tr '\n' ' ') == \
    "LICENSE.txt README.txt THIRD-PARTY-NOTICES.txt inscribe.exe inscriber.exe " ]] ||
    fail "the read-only folder holds $(ls -A "$folder")"
fi

if ((failures)); then exit 1; fi
echo "the zip under wine: all passed"
