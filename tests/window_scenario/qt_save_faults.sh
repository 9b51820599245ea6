#!/usr/bin/env bash
# The Qt window when its page cannot be saved, under Xvfb: a start-up whose main.html cannot be
# written, and a start-up and a Run past a file-size limit (the program started with the signal of
# that limit at its default), each showing the error box, leaving the previous page whole and no
# temporary file; the start-up ends with status 1 and shows no main window, after the Run the
# window goes on.
# Usage: qt_save_faults.sh <inscriber> <inscribe>
# Needs xvfb-run, xdotool, xclip and setxkbmap (skipped without, a failure under CI).
set -euo pipefail
inscriber=$(realpath "$1")
inscribe=$(realpath "$2")

source "$(dirname "$0")/../support/skip_policy.sh"
require_tools xvfb-run xdotool xclip setxkbmap
source "$(dirname "$0")/../support/x_session.sh"
run_inside_xvfb "$0" "$inscriber" "$inscribe"
unset QT_QPA_PLATFORM
setxkbmap ru

failure_shots=inscriber-save-faults-failure
source "$(dirname "$0")/../support/failures.sh"
work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# On the 1024 x 768 screen the main window sits at 163, 138.
left=163 top=138
click() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; sleep 0.4; }
clipboard_is() { cmp -s <(xclip -o -selection clipboard 2>/dev/null) "$1"; }

# Starts the program with its page folder prepared, expecting an error box and no main window;
# answers the box and gives the program's exit status. The program is started as a user starts it,
# with the signal of a file-size limit at its default: start_with_error_box <folder> [<ulimit -f>]
start_with_error_box() {
  cp "$inscriber" "$1/inscriber"
  (ulimit -f "${2:-unlimited}" && exec env --default-signal=XFSZ "$1/inscriber") &
  pid=$!
  local box WIDTH HEIGHT X Y SCREEN WINDOW
  status=0
  if box=$(wait_for_window | head -1); then
    eval "$(xdotool getwindowgeometry --shell "$box")"
    [[ "${WIDTH}x${HEIGHT}" != 697x492 ]] || fail "the main window was shown"
    xdotool windowfocus --sync "$box" key Return
  else
    fail "no error box"
    kill "$pid" 2>/dev/null || true
  fi
  wait "$pid" || status=$?
  pid=
}
no_stray_files() { [[ $(ls -A "$1") == $'inscriber\nmain.html' || $(ls -A "$1") == inscriber ]]; }

# A folder in place of main.html cannot be replaced even by root, unlike a read-only folder.
folder="$work/unwritable"
mkdir -p "$folder/main.html"
start_with_error_box "$folder"
[[ $status != 0 ]] || fail "start-up without a page ended with status 0"
[[ -d "$folder/main.html" ]] || fail "the folder in place of main.html was touched"

# A file-size limit of 1 KiB: the 1614-byte start-up page cannot be written.
folder="$work/limited-start"
mkdir "$folder"
start_with_error_box "$folder" 1
[[ $status == 1 ]] || fail "start-up past the file-size limit ended with status $status, not 1"
no_stray_files "$folder" || fail "start-up past the file-size limit left $(ls -A "$folder")"

# A limit of 2 KiB: the start-up page fits, a long word's page does not.
left=163 top=138
folder="$work/limited-run"
mkdir "$folder"
cp "$inscriber" "$folder/inscriber"
(ulimit -f 2 && exec env --default-signal=XFSZ "$folder/inscriber") &
pid=$!
window=$(wait_for_main_window) || fail "no main window under a file-size limit"
cp "$folder/main.html" "$work/start-up-page"
"$inscribe" --style standard --format clipboard "Пример" >"$work/expected"
click 300 114
xdotool key Home shift+End BackSpace type --delay 40 "Длинноеслово"
click 258 150                            # Run
# The error box: a visible window of the program besides its main window.
error_box_shown() {
  box=$(xdotool search --onlyvisible --name '^inscriber$' | grep -vx "$window" | head -1)
  [[ -n $box ]]
}
if eventually error_box_shown; then
  xdotool windowfocus --sync "$box" key Return
else
  fail "Run past the file-size limit showed no error box"
fi
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "the window did not survive Run past the file-size limit"
cmp -s "$folder/main.html" "$work/start-up-page" || fail "the previous page was not kept whole"
clipboard_is "$work/expected" || fail "Run past the file-size limit changed the clipboard"
no_stray_files "$folder" || fail "Run past the file-size limit left $(ls -A "$folder")"

if ((failures)); then exit 1; fi
echo "Qt window save faults: all passed"
