#!/usr/bin/env bash
# Drives the real program under Xvfb as a user would: the start-up sample; Copy with the Old style
# before any Old-style render, which leaves the clipboard as it was; a click beside the list's items,
# which keeps the style for Run; a typed word rendered in each style with Run, with Enter and with
# the keypad's Enter; Copy after the other style; the clipboard read with xclip while the program
# runs and compared byte for byte with inscribe's output. Then a start-up whose main.html cannot be
# written, and a start-up and a Run past a file-size limit (the program started with the signal of
# that limit at its default): each shows the error box, leaves the previous page whole and no
# temporary file; the start-up ends with status 1 and shows no main window, after the Run the
# window goes on.
# Usage: end_to_end.sh <inscriber> <inscribe>
# Needs xvfb-run, xdotool, xclip and setxkbmap (skipped without, a failure under CI).
set -euo pipefail
inscriber=$(realpath "$1")
inscribe=$(realpath "$2")

source "$(dirname "$0")/../support/skip_policy.sh"
require_tools xvfb-run xdotool xclip setxkbmap
source "$(dirname "$0")/../support/x_session.sh"
run_inside_xvfb "$0" "$inscriber" "$inscribe"
unset QT_QPA_PLATFORM
# A Russian keyboard gives every letter of the word its own key: xdotool then types it without
# remapping keys on the fly, which can drop a repeated letter.
setxkbmap ru

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
  [[ -f ${folder:-}/main.html ]] && iconv -f UTF-16LE -t UTF-8 "$folder/main.html" | sed -n 2p
  import -window root "${TMPDIR:-/tmp}/inscriber-e2e-failure-$failures.png" 2>/dev/null || true
}
work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# On the 1024 x 768 screen the main window sits at 163, 138.
left=163 top=138
click() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; sleep 0.4; }
clipboard_is() { cmp -s <(xclip -o -selection clipboard 2>/dev/null) "$1"; }
expect_clipboard() {  # <what> <style> <word>
  "$inscribe" --style "$2" --format clipboard "$3" >"$work/expected"
  eventually clipboard_is "$work/expected" ||
    fail "$1: the clipboard differs from inscribe --style $2 --format clipboard"
}
expect_page() {  # <what> <style> <word>
  "$inscribe" --style "$2" --format page "$3" >"$work/expected-page"
  eventually cmp -s "$folder/main.html" "$work/expected-page" ||
    fail "$1: main.html differs from inscribe --style $2 --format page"
}

# Types the word and runs, with the Run button or with a key in the word box, until the page
# carries the expected title.
type_and_run() {  # <text> <style> <word> [<key that runs>]
  "$inscribe" --style "$2" --format page "$3" >"$work/expected-page"
  local runs=(click 258 150)               # Run
  [[ -n ${4:-} ]] && runs=(xdotool key "$4")
  type_until_page_title "$folder/main.html" "$(page_title "$work/expected-page")" "$1" "${runs[@]}"
}

folder="$work/running"
mkdir "$folder"
cp "$inscriber" "$folder/inscriber"
(cd / && exec "$folder/inscriber") &
pid=$!
wait_for_main_window >/dev/null || { fail "no main window"; exit 1; }
expect_clipboard "start-up" standard "Пример"
[[ $(stat -c %s "$folder/main.html") == 1614 ]] || fail "start-up main.html is not 1614 bytes"
expect_page "start-up" standard "Пример"

click 80 320                             # "Старинный"
click 358 150                            # Copy: no Old-style rows yet, so nothing to copy
"$inscribe" --style standard --format clipboard "Пример" >"$work/expected"
clipboard_is "$work/expected" || fail "Copy with no Old-style rows changed the clipboard"

word="Слово 12"
click 160 455                            # beside the list's items: the Old style stays
type_and_run "$word!" old "$word"
expect_clipboard "old style" old "$word"
expect_page "old style" old "Слово12"
click 80 180                             # "Стандартный"
click 358 150                            # Copy follows the selection: the rows as references
"$inscribe" --style old --format refs "$word" | sed 's/$/\r/' >"$work/expected"
eventually clipboard_is "$work/expected" || fail "Copy with the Standard style after an old render"
type_and_run "$word" standard "$word" Return
expect_clipboard "Enter in the word box" standard "$word"
expect_page "Enter in the word box" standard "$word"
type_and_run "Кот" standard "Кот" KP_Enter
expect_page "the keypad's Enter in the word box" standard "Кот"
click 80 430                             # the third style, below the two classic ones
type_and_run "Ёж!" tiny "Ёж!"
expect_clipboard "a font style" tiny "Ёж!"
expect_page "a font style" tiny "Ёж!"

# Dragging by the skin with the right button: on a bare X server the window follows the mouse.
window=$(xdotool search --onlyvisible --name '^inscriber$' | head -1)
xdotool mousemove $((left + 600)) $((top + 90)) mousedown 3 \
  mousemove $((left + 620)) $((top + 100)) mousemove $((left + 650)) $((top + 120)) mouseup 3
left=$((left + 50)) top=$((top + 30))
eventually window_at "$window" "$left" "$top" ||
  fail "dragging the skin did not move the window to $left,$top"
xdotool mousemove $((left + 700)) $((top + 200)) sleep 0.5
window_at "$window" "$left" "$top" || fail "the window followed the pointer after the drag"

click 682 12                             # the close glyph ends the program
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then fail "the close glyph did not end the program"; fi
pid=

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
echo "end to end: all passed"
