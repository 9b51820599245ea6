#!/usr/bin/env bash
# Plays the user scenario of scenario.tsv on the Windows window under wine and Xvfb, with its page
# beside a copy of the program.
# Usage: win32_window.sh <folder of inscriber.exe and the test tools> <inscribe>
# Needs wine, xvfb-run, xdotool, xclip, xwininfo and openbox (and imagemagick's import for failure
# screenshots); skipped without, a failure under CI.
set -uo pipefail
bin=$(realpath "$1")
inscribe=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../support/skip_policy.sh"
require_tools wine xvfb-run xdotool xclip xwininfo openbox
source "$here/../support/x_session.sh"
run_inside_xvfb "$0" "$bin" "$inscribe"
source "$here/../window_win32/wine_session.sh"
start_wine_run "$bin/../wineprefix"

failure_shots=inscriber-win32-scenario-failure
source "$here/../support/failures.sh"
source "$here/x11_driver.sh"

frontend=win32
folder="$work/running"
start_window() {
  mkdir -p "$folder"
  cp "$bin/inscriber.exe" "$folder/inscriber.exe"
  # Wine's message-box trace reports the error box's text.
  (cd / && WINEDEBUG=trace+msgbox exec wine "$folder/inscriber.exe" >"$work/wine.log" 2>&1) &
  pid=$!
}

control_text_at() { wine "$bin/control_text.exe" InscriberMain "$1" "$2" 2>/dev/null </dev/null | tr -d '\r'; }
word_box_text() { control_text_at ${centre[word-box]}; }
help_box_text() { control_text_at 480 110; }
status_text() { control_text_at 320 194; }
error_box_text() {
  grep -o 'MSGBOX_OnInit L".*"' "$work/wine.log" | tail -1 | sed 's/^MSGBOX_OnInit L"//; s/"$//'
}
# The focused control's place, named by the layout control whose centre lies in it.
focused_control() {
  local x y w h name cx cy
  read -r x y w h < <(wine "$bin/focused_control.exe" InscriberMain 2>/dev/null </dev/null | tr -d "\r")
  [[ -n ${h:-} ]] || { echo "nothing"; return; }
  for name in word-box help-box run-button copy-button style-list preview reading-font-choice; do
    read -r cx cy <<<"${centre[$name]}"
    ((cx >= x && cx < x + w && cy >= y && cy < y + h)) && { echo "$name"; return; }
  done
  echo "a control at $x,$y ${w}x$h"
}
# Wine's clipboard bridge turns CR LF into LF.
as_clipboard_holds() { tr -d '\r'; }

# With the list at its top (Home), the Standard item's picture is near (100, 170) and the Old
# item's near (100, 340); the third item lies below the list's bottom, and the Down key brings it;
# "Тонкий Брайль", the item before the last, is near (100, 200) once the list's scroll bar is
# dragged to its end.
pick_style() {
  case $1 in
    standard) click 100 170; xdotool key Home; sleep 0.3 ;;
    old) click 100 170; xdotool key Home; sleep 0.3; click 100 340 ;;
    tiny) click 100 170; xdotool key Home; sleep 0.3; click 100 340; xdotool key Down; sleep 0.3 ;;
    thin-braille) scroll_list_to_end; click 100 200 ;;
    *) fail "no way to pick $1 here" ;;
  esac
}
beside_list_point() { echo "100 268"; }

play_scenario
if ((failures)); then exit 1; fi
echo "Windows window scenario: all passed"
