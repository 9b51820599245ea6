#!/usr/bin/env bash
# The Windows installer under wine and Xvfb as a user meets it: a silent install for the current
# user (its files, the Start-menu shortcut, the "Apps and features" entry, inscribe added to the
# user's own PATH), the window started from the shortcut's target doing a Run with its page beside
# it, inscribe run by name from another folder, the installer and the uninstaller refusing while
# the window runs, and a silent uninstall that leaves nothing but the user's styles and page; a
# PATH too long to change safely, or one naming the folder already, is left as it was.
# Usage: installer_under_wine.sh <setup.exe> <the release's zip> <inscribe> <wine prefix> [<shots>]
#   (the window's picture is saved in the folder <shots> when one is named)
# Needs wine, xvfb-run, xdotool, xclip, python3 and unzip; skipped without, a failure under CI.
set -uo pipefail
# Cyrillic arguments and registry data pass between wine and the scripts as UTF-8.
export LC_ALL=C.UTF-8
setup=$(realpath "$1")
zip=$(realpath "$2")
inscribe=$(realpath "$3")
prefix=$(realpath -m "$4")
shots=${5:+$(realpath -m "$5")}
here=$(cd "$(dirname "$0")" && pwd)
version=$(basename "$setup" | sed -nE 's/^inscriber-(.+)-windows-x64-setup\.exe$/\1/p')

source "$here/../support/skip_policy.sh"
require_tools wine xvfb-run xdotool xclip python3 unzip
source "$here/../support/x_session.sh"
run_inside_xvfb "$0" "$setup" "$zip" "$inscribe" "$prefix" ${shots:+"$shots"}
source "$here/../window_win32/wine_session.sh"
start_wine_run "$prefix"
failure_shots=inscriber-installer-failure
source "$here/../support/failures.sh"
source "$here/installed_copy.sh"
source "$here/window_run.sh"

folder=$default_folder
folder_windows=$default_folder_windows
# The user's own PATH, which the install extends and the uninstall gives back as it was.
own_path='C:\Tools;%USERPROFILE%\bin'
wine reg add "$environment_key" /v Path /t REG_EXPAND_SZ /d "$own_path" /f >/dev/null 2>&1 </dev/null
before=$(prefix_state)

current_step="silent install"
timed "silent install" "$setup" /S || fail "it ended with status $?"
for file in $installed_files; do
  [[ -f "$folder/$file" ]] || fail "no $file in $folder_windows"
done
for file in $installed_files; do
  [[ $file == Uninstall.exe ]] && continue
  unzip -p "$zip" "*/$file" | cmp -s - "$folder/$file" || fail "$file differs from the zip's"
done
[[ $(installed_version) == "$version" ]] || fail "the uninstall entry's version is $(installed_version)"
for name in DisplayName:Inscriber Publisher:'the inscriber developers' \
  InstallLocation:"$folder_windows" UninstallString:"\"$folder_windows\\Uninstall.exe\"" \
  QuietUninstallString:"\"$folder_windows\\Uninstall.exe\" /S" \
  DisplayIcon:"$folder_windows\\inscriber.exe,0"; do
  value=$(reg_value "$uninstall_key" "${name%%:*}")
  [[ $value == "${name#*:}" ]] || fail "the uninstall entry's ${name%%:*} is \"$value\""
done
size=$(reg_value "$uninstall_key" EstimatedSize)
installed_size=$(du -sk --apparent-size "$folder" | cut -f1)
((${size:-0} > 0 && size >= installed_size - 8 && size <= installed_size + 8)) ||
  fail "the uninstall entry's size is $size KiB, the folder's $installed_size KiB"
[[ $(user_path) == "$own_path;$folder_windows" ]] || fail "the user's PATH is $(user_path)"
read -r -d '' target working < <(python3 "$here/shortcut_target.py" "$shortcut")
[[ $target == "$folder_windows\\inscriber.exe" && $working == "$folder_windows" ]] ||
  fail "the Start-menu shortcut leads to \"$target\" in \"$working\""

current_step="the window from the shortcut"
mkdir -p "$folder/styles"
printf 'inscriber style 1\nid: mine\nname: Мой\ndescription: two cells\ndraw: cells\nheight: 1\nglyph а\n#.\n' \
  >"$folder/styles/mine.style"
start_window "$(unix_path "$target")"
if [[ -n $window ]]; then
  expect_page "the start-up page" "$folder/main.html" standard Пример
  run_word "$folder/main.html" Установка
  expect_page "the page after Run" "$folder/main.html" standard Установка
  expect_clipboard "the clipboard after Run" standard Установка
  [[ -z $shots ]] || { mkdir -p "$shots"; import -window root "$shots/installed-window.png"; }

  current_step="a running copy"
  stamp=$(stat -c %Y.%s "$folder/inscriber.exe")
  status=0
  timed "silent install over a running copy" "$setup" /S || status=$?
  [[ $status == 2 ]] || fail "the silent install over the running window ended with status $status"
  refusal_says "$setup" "Inscriber is running. Close it"
  status=0
  wine "$folder/Uninstall.exe" /S "_?=$folder_windows" </dev/null >/dev/null 2>&1 || status=$?
  [[ $status == 2 ]] || fail "the uninstaller beside the running window ended with status $status"
  [[ $(stat -c %Y.%s "$folder/inscriber.exe") == "$stamp" && -f "$folder/Uninstall.exe" &&
    $(installed_version) == "$version" ]] || fail "the installed copy was touched"
  close_window
fi

current_step="inscribe from the PATH"
"$inscribe" --style old Пример >"$work/expected"
(cd "$work" && wine cmd /c 'inscribe --style old Пример' </dev/null >"$work/printed" 2>&1)
cmp -s "$work/expected" "$work/printed" || fail "inscribe by name printed $(head -c 300 "$work/printed")"

current_step="silent uninstall"
uninstall_silently "$folder"
left=$(cd "$folder" && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
[[ $left == "./main.html ./styles ./styles/mine.style " ]] ||
  fail "the install folder holds more or less than the user's page and styles: $left"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut is still there"
[[ $(user_path) == "$own_path" ]] || fail "the user's PATH is $(user_path), not $own_path"
# All the prefix holds more is the folder of the user's files, in the shared folder for programs.
user_files="${folder#"$WINEPREFIX/drive_c"}"
after=$(prefix_state | grep -vxF -e ".${user_files%/*}" -e ".$user_files" \
  -e ".$user_files/main.html" -e ".$user_files/styles" -e ".$user_files/styles/mine.style")
diff <(echo "$before") <(echo "$after") || fail "the uninstall left the prefix changed as above"

# A PATH the installer's strings cannot hold whole, and one that already names the folder (in
# other letter case), stay exactly as they were through an install and an uninstall.
long_path="C:\Tools$(printf ';C:\Program Files\Some Tool %03d' $(seq 40))"
for case in "long:$long_path" "named:C:\Tools;${folder_windows,,}"; do
  current_step="a ${case%%:*} PATH"
  wine reg add "$environment_key" /v Path /t REG_EXPAND_SZ /d "${case#*:}" /f >/dev/null 2>&1 </dev/null
  timed "silent install" "$setup" /S || fail "the install ended with status $?"
  [[ $(user_path) == "${case#*:}" ]] || fail "the install made the user's PATH $(user_path)"
  uninstall_silently "$folder"
  [[ $(user_path) == "${case#*:}" ]] || fail "the uninstall made the user's PATH $(user_path)"
done

if ((failures)); then exit 1; fi
echo "the installer under wine: all passed"
