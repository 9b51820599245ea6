#!/usr/bin/env bash
# Installing the next version over an installed one under wine: the release's installer puts the
# programs in a folder of the user's choosing with Cyrillic letters, the user adds styles, a page
# and a file of their own there, and an installer made from the same files with only the next
# version number replaces the copy in that folder (one uninstall entry, of the new version, one
# PATH entry, one shortcut) and keeps the user's files byte for byte; its uninstall then leaves
# only them.
# Usage: upgrade_under_wine.sh <build-windows> <setup.exe> <wine prefix>
# Needs wine and cpack (and the Windows build's CPack configuration); skipped without, a failure
# under CI.
set -uo pipefail
# Cyrillic arguments and registry data pass between wine and the scripts as UTF-8.
export LC_ALL=C.UTF-8
build=$(realpath "$1")
setup=$(realpath "$2")
prefix=$(realpath -m "$3")
here=$(cd "$(dirname "$0")" && pwd)
version=$(basename "$setup" | sed -nE 's/^inscriber-(.+)-windows-x64-setup\.exe$/\1/p')

source "$here/../support/skip_policy.sh"
require_tools wine cpack
source "$here/../support/x_session.sh"
source "$here/../window_win32/wine_session.sh"
start_wine_run "$prefix"
source "$here/../support/failures.sh"
source "$here/installed_copy.sh"

# The next version: the same files, the last number one more.
next=${version%.*}.$((${version##*.} + 1))
cpack --config "$build/CPackConfig.cmake" -G NSIS -R "$next" -B "$work/next" >/dev/null ||
  { fail "cpack made no installer of version $next"; exit 1; }
next_setup="$work/next/inscriber-$next-windows-x64-setup.exe"

folder_windows='C:\Программы\Надписи'
folder=$(unix_path "$folder_windows")
path_before=$(user_path)

current_step="version $version in $folder_windows"
timed "silent install of $version" "$setup" /S "/D=$folder_windows" ||
  fail "it ended with status $?"
[[ -f "$folder/inscriber.exe" && $(installed_version) == "$version" ]] ||
  fail "version $version is not installed in $folder_windows"
mkdir -p "$folder/styles"
printf 'inscriber style 1\nid: mine\nname: Мой\ndraw: cells\nheight: 1\nglyph а\n#.\n' >"$folder/styles/mine.style"
printf 'the page the user saved' >"$folder/main.html"
printf 'notes' >"$folder/заметки.txt"
(cd "$folder" && find main.html styles заметки.txt -type f -exec sha256sum {} + | LC_ALL=C sort) >"$work/user-files"

current_step="version $next over it"
timed "silent install of $next over $version" "$next_setup" /S || fail "it ended with status $?"
[[ $(installed_version) == "$next" ]] || fail "the uninstall entry's version is $(installed_version)"
[[ $(reg_value "$uninstall_key" InstallLocation) == "$folder_windows" ]] ||
  fail "the copy moved to $(reg_value "$uninstall_key" InstallLocation)"
for file in $installed_files; do
  [[ -f "$folder/$file" ]] || fail "no $file after the upgrade"
done
cmp -s "$folder/inscriber.exe" "$build/release-files/inscriber.exe" || fail "inscriber.exe differs"
[[ ! -e $default_folder/inscriber.exe ]] || fail "the new version also went to $default_folder_windows"
(cd "$folder" && find main.html styles заметки.txt -type f -exec sha256sum {} + | LC_ALL=C sort) |
  cmp -s - "$work/user-files" || fail "the user's files changed"
expected_path="${path_before:+$path_before;}$folder_windows"
[[ $(user_path) == "$expected_path" ]] || fail "the user's PATH is $(user_path), not $expected_path"
read -r -d '' target _ < <(python3 "$here/shortcut_target.py" "$shortcut")
[[ $target == "$folder_windows\\inscriber.exe" ]] || fail "the shortcut leads to $target"

current_step="uninstalling $next"
uninstall_silently "$folder"
left=$(cd "$folder" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
[[ $left == "./main.html ./styles ./styles/mine.style ./заметки.txt " ]] ||
  fail "the folder holds more or less than the user's files: $left"
[[ $(user_path) == "$path_before" ]] || fail "the user's PATH is $(user_path), not $path_before"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut is still there"

if ((failures)); then exit 1; fi
echo "upgrading under wine: all passed"
