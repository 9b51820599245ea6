#!/usr/bin/env bash
# Drives the real program under Xvfb as a user would: the start-up sample, a typed word rendered in
# each style with Run, Copy after the other style, the clipboard read with xclip while the program
# runs and compared byte for byte with inscribe's output; and a start-up whose main.html cannot be
# written, which shows the error box and no window and ends with a non-zero status.
# Usage: end_to_end.sh <inscriber> <inscribe>    Needs xvfb-run, xdotool and xclip (exit 77 without).
set -euo pipefail
inscriber=$(realpath "$1")
inscribe=$(realpath "$2")

for tool in xvfb-run xdotool xclip; do
  command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
if [[ -z "${INSIDE_XVFB:-}" ]]; then
  INSIDE_XVFB=1 exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1024x768x24" "$0" "$inscriber" "$inscribe"
fi
unset QT_QPA_PLATFORM
# A Russian keyboard gives every letter of the word its own key: xdotool then types it without
# remapping keys on the fly, which can drop a repeated letter.
command -v setxkbmap >/dev/null && setxkbmap ru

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
wait_for_window() {
  for _ in $(seq 100); do
    xdotool search --onlyvisible --name '^inscriber$' 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}
# The program answers events in its own time: wait (up to 10 s) for the expected state.
eventually() {
  for _ in $(seq 100); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}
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

title_of() { iconv -f UTF-16LE -t UTF-8 "$1" | sed -n 2p; }
# Types the word and presses Run until the page carries the expected title: xdotool now and then
# drops a key under Xvfb, which is the typing tool's fault, not the program's.
type_and_run() {  # <text> <style> <word>
  "$inscribe" --style "$2" --format page "$3" >"$work/expected-page"
  local expected
  expected=$(title_of "$work/expected-page")
  for _ in 1 2 3; do
    click 300 114                        # the word
    xdotool key Home shift+End BackSpace type --delay 40 "$1"
    click 258 150                        # Run
    for _ in $(seq 30); do
      [[ $(title_of "$folder/main.html") == "$expected" ]] && return 0
      sleep 0.1
    done
    echo "typing \"$1\" gave the page title $(title_of "$folder/main.html"); typing again"
  done
}

folder="$work/running"
mkdir "$folder"
cp "$inscriber" "$folder/inscriber"
(cd / && exec "$folder/inscriber") &
pid=$!
wait_for_window >/dev/null || { fail "no window"; exit 1; }
expect_clipboard "start-up" standard "Пример"
[[ $(stat -c %s "$folder/main.html") == 1614 ]] || fail "start-up main.html is not 1614 bytes"
expect_page "start-up" standard "Пример"

word="Слово 12"
click 80 320                             # "Старинный"
type_and_run "$word!" old "$word"
expect_clipboard "old style" old "$word"
expect_page "old style" old "Слово12"
click 80 180                             # "Стандартный"
click 358 150                            # Copy follows the selection: the rows as references
"$inscribe" --style old --format refs "$word" | sed 's/$/\r/' >"$work/expected"
eventually clipboard_is "$work/expected" || fail "Copy with the Standard style after an old render"
type_and_run "$word" standard "$word"
expect_clipboard "standard style" standard "$word"
expect_page "standard style" standard "$word"

# Dragging by the skin with the right button: on a bare X server the window follows the mouse.
window=$(xdotool search --onlyvisible --name '^inscriber$' | head -1)
xdotool mousemove $((left + 600)) $((top + 90)) mousedown 3 \
  mousemove $((left + 620)) $((top + 100)) mousemove $((left + 650)) $((top + 120)) mouseup 3
left=$((left + 50)) top=$((top + 30))
window_at() { [[ $(xdotool getwindowgeometry "$window" | grep Position) == *" $left,$top "* ]]; }
eventually window_at || fail "dragging the skin did not move the window to $left,$top"

click 682 12                             # the close glyph ends the program
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then fail "the close glyph did not end the program"; fi
pid=

# A folder in place of main.html cannot be replaced even by root, unlike a read-only folder.
folder="$work/unwritable"
mkdir -p "$folder/main.html"
cp "$inscriber" "$folder/inscriber"
"$folder/inscriber" &
pid=$!
box=$(wait_for_window | head -1) || { fail "no error box"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$box")"
[[ "${WIDTH}x${HEIGHT}" != 697x492 ]] || fail "the main window was shown"
xdotool windowfocus --sync "$box" key Return
status=0
wait "$pid" || status=$?
pid=
[[ $status != 0 ]] || fail "start-up without a page ended with status 0"
[[ -d "$folder/main.html" ]] || fail "the folder in place of main.html was touched"

if ((failures)); then exit 1; fi
echo "end to end: all passed"
