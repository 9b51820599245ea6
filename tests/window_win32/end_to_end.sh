#!/usr/bin/env bash
# Checks that the third-party notices stand beside the program, then drives the Windows window
# under wine and Xvfb as a user would, and compares what it writes with the Linux inscribe byte for
# byte: the start-up page and clipboard, the window's size and place, Copy with a style that has no
# result yet, a word pasted into the word box and run in the Old style, Copy after switching the
# style, a typed word run in the Standard style with Enter, a click between the style list's items,
# the keyboard alone (Tab, Shift+Tab, Down, Enter), a style far down the list scrolled into view and
# run, a drag by the skin with the right button, the close glyph, a start-up whose main.html cannot
# be written (the error box with its message, no window, a non-zero status), the user's style files
# beside the program (a broken one named in the help box, a good one offered and run), and
# minimising by the glyph with a window manager. Wine's clipboard bridge turns CR LF into LF, so the
# clipboard is compared accordingly.
# Usage: end_to_end.sh <inscriber.exe> <inscribe> [<screenshot folder>]
# Needs wine, xvfb-run, xdotool, xclip, xwininfo and openbox (and imagemagick's import for
# screenshots); skipped without, a failure under CI.
set -euo pipefail
exe=$(realpath "$1")
inscribe=$(realpath "$2")
shots=${3:+$(realpath -m "$3")}
here=$(cd "$(dirname "$0")" && pwd)
golden="$here/../golden"

source "$here/../support/skip_policy.sh"
require_tools wine xvfb-run xdotool xclip xwininfo openbox
source "$here/../support/x_session.sh"
run_inside_xvfb "$0" "$exe" "$inscribe" ${shots:+"$shots"}

source "$here/wine_session.sh"
start_wine_session "$(dirname "$exe")/../wineprefix"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
  import -window root "${TMPDIR:-/tmp}/inscriber-win32-failure-$failures.png" 2>/dev/null || true
}
work=$(mktemp -d)
pid=
cleanup() {
  [[ -n $pid ]] && kill "$pid" 2>/dev/null
  stop_wine_session
  rm -rf "$work"
}
trap cleanup EXIT

# On the 1024 x 768 screen the main window sits at 163, 138 and the About window at 270, 228.
left=163 top=138
click() { xdotool mousemove $((left + $1)) $((top + $2)) click "${3:-1}"; sleep 0.4; }
shot() { [[ -z $shots ]] || import -window root -crop "$1" +repage "$shots/$2"; }
# Presses the button at the first point of the window, moves through the others and lets go:
# drag <button> <x> <y> [<x> <y>]...
drag() {
  local button=$1
  xdotool mousemove $((left + $2)) $((top + $3)) mousedown "$button"
  shift 3
  while (($#)); do
    sleep 0.3
    xdotool mousemove $((left + $1)) $((top + $2))
    shift 2
  done
  sleep 0.3
  xdotool mouseup "$button"
  sleep 0.3
}
clipboard_is() { cmp -s <(xclip -o -selection clipboard 2>/dev/null) "$1"; }
expect_clipboard_lines() {  # <what> <file with CR LF line ends>
  tr -d '\r' <"$2" >"$work/expected-clipboard"
  eventually clipboard_is "$work/expected-clipboard" || {
    fail "$1: the clipboard differs"
    diff <(xclip -o -selection clipboard 2>/dev/null | od -c | head -5) \
      <(od -c "$work/expected-clipboard" | head -5) || true
  }
}
# inscribe sees the same style files as the window: the user's own ones, once $own_data names them.
run_inscribe() {
  if [[ -n ${own_data:-} ]]; then XDG_DATA_HOME=$own_data "$inscribe" "$@"; else "$inscribe" "$@"; fi
}
expect_clipboard() {  # <what> <style> <word>
  run_inscribe --style "$2" --format clipboard "$3" 2>/dev/null >"$work/expected"
  expect_clipboard_lines "$1" "$work/expected"
}
expect_page() {  # <what> <style> <word>
  run_inscribe --style "$2" --format page "$3" 2>/dev/null >"$work/expected-page"
  eventually cmp -s "$folder/main.html" "$work/expected-page" ||
    fail "$1: main.html differs from inscribe --style $2 --format page"
}

# The word box at (300, 114) of the window, Run at (258, 150), Copy at (358, 150); in the style list
# the Standard item's picture is near (100, 170) and the Old item's near (100, 340).
paste_word() {  # <text>: through the clipboard, as a user pastes
  printf '%s' "$1" | xclip -i -selection clipboard
  click 300 114
  xdotool key ctrl+a ctrl+v
  sleep 0.3
}
# Types the word and presses Enter in the word box until the page carries the expected title.
type_word_and_press_enter() {  # <text> <style> <word>
  "$inscribe" --style "$2" --format page "$3" 2>/dev/null >"$work/expected-page"
  type_until_page_title "$folder/main.html" "$(page_title "$work/expected-page")" "$1" \
    xdotool key Return
}

# The fonts built into the program come with their notices, beside the program.
cmp -s "$(dirname "$exe")/THIRD-PARTY-NOTICES.txt" "$here/../../packaging/THIRD-PARTY-NOTICES" ||
  fail "THIRD-PARTY-NOTICES.txt beside inscriber.exe is missing or differs from packaging/"

folder="$work/running"
mkdir "$folder"
cp "$exe" "$folder/inscriber.exe"
(cd / && WINEDEBUG=trace+msgbox exec wine "$folder/inscriber.exe" >"$work/wine.log" 2>&1) &
pid=$!
window=$(wait_for_main_window) || { fail "no window"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
[[ "$X,$Y ${WIDTH}x$HEIGHT" == "$left,$top 697x492" ]] ||
  fail "the window stands at $X,$Y ${WIDTH}x$HEIGHT, not at $left,$top 697x492"

expect_clipboard "start-up" standard "Пример"
[[ $(stat -c %s "$folder/main.html") == 1614 ]] || fail "start-up main.html is not 1614 bytes"
cmp -s "$folder/main.html" "$golden/startup_page.html" ||
  fail "start-up main.html differs from tests/golden/startup_page.html"
expect_page "start-up" standard "Пример"
sleep 0.5
shot 697x492+$left+$top main-start.png

click 100 340                            # "Старинный"
click 358 150                            # Copy: no Old-style result yet, the clipboard stays
sleep 0.5
expect_clipboard "Copy before any Old-style result" standard "Пример"

word="Слово 12"
paste_word "$word!"
click 100 268                            # between two items: the Old style stays selected
click 258 150                            # Run
expect_page "old style, pasted" old "$word"
expect_clipboard "old style, pasted" old "$word"
shot 697x492+$left+$top main-old.png

click 100 170                            # "Стандартный"
click 358 150                            # Copy follows the selection: the rows as references
"$inscribe" --style old --format refs "$word" 2>/dev/null >"$work/expected"
expect_clipboard_lines "Copy with the Standard style after an Old-style render" "$work/expected"

word="Надпись 2"
type_word_and_press_enter "$word" standard "$word"
expect_page "standard style, typed, Enter" standard "$word"
expect_clipboard "standard style, typed, Enter" standard "$word"
xdotool mousemove $((left + 258)) $((top + 150))  # the Run button's face and help text
sleep 0.5
shot 697x492+$left+$top main-standard.png

# A word of refused characters only: the error box with its full stop, and the window goes on.
paste_word "!?"
click 258 150                            # Run
box_shown() { xdotool search --onlyvisible --name '^inscriber$' | grep -qvx "$window"; }
box_gone() { ! box_shown; }
if eventually box_shown; then
  box=$(xdotool search --onlyvisible --name '^inscriber$' | grep -vx "$window" | head -1)
  shot 697x492+$left+$top error-in-window.png
  grep -q 'MSGBOX_OnInit L"Range check error."' "$work/wine.log" ||
    fail "the error box of an empty word says: $(grep -o 'MSGBOX_OnInit .*' "$work/wine.log")"
  xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
  xdotool key Return
  eventually box_gone || fail "Return did not close the error box"
  sleep 0.3
else
  fail "no error box for a word of refused characters"
fi
expect_page "after the error box, the page stays" standard "$word"

# The keyboard alone: Tab from the word box to the style list, Down to "Старинный", Shift+Tab back
# to the word box, and Enter runs the Old style.
word="Ключ 3"
paste_word "$word"
xdotool key Tab Down shift+Tab Return
expect_page "Tab to the list, Down, Shift+Tab back and Enter" old "$word"

# A style far down the list: its scroll bar's thumb (at (186, 140)) dragged to the bottom brings
# the last two items into view, "Округлый" with its picture near (100, 200); no horizontal bar.
drag 1 186 140 186 300 186 480
sleep 0.2
shot 697x492+$left+$top main-list-scrolled.png
click 100 200                            # "Округлый"
word="Да 7"
paste_word "$word"
click 258 150                            # Run
expect_page "a style scrolled into view" rounded "$word"
expect_clipboard "a style scrolled into view" rounded "$word"
click 358 150                            # Copy: the same rows again
expect_clipboard "Copy with a style scrolled into view" rounded "$word"

if [[ -n $shots ]]; then
  click 661 9                            # the About glyph
  sleep 0.5
  shot 483x312+270+228 about.png
  xdotool mousemove 370 328 click 1      # the About picture closes the window
  sleep 0.5
fi

# Dragging by the skin with the right button: the window follows until that button is released,
# and no further.
drag 3 600 90 620 100 650 120
xdotool mousemove $((left + 700)) $((top + 200))
sleep 0.5
left=$((left + 50)) top=$((top + 30))
eventually window_at "$window" "$left" "$top" ||
  fail "a right-button drag by the skin left the window at $(position_of "$window"), not $left,$top"

click 682 12                             # the close glyph ends the program
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then fail "the close glyph did not end the program"; fi
pid=

# A folder in place of main.html cannot be replaced: the error box, titled "inscriber", and no
# window. Wine's message-box trace reports the box's text.
folder="$work/unwritable"
mkdir -p "$folder/main.html"
cp "$exe" "$folder/inscriber.exe"
(cd / && WINEDEBUG=trace+msgbox exec wine "$folder/inscriber.exe" >"$work/wine.log" 2>&1) &
pid=$!
box=$(wait_for_window | head -1) || { fail "no error box"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$box")"
[[ "${WIDTH}x${HEIGHT}" != 697x492 ]] || fail "the main window was shown"
sleep 0.3
shot "${WIDTH}x${HEIGHT}+$X+$Y" error-box.png
message=$(grep -o 'MSGBOX_OnInit .*' "$work/wine.log" || true)
[[ $message == *'L"Cannot create file Z:\\'*'\\unwritable\\main.html."' ]] ||
  fail "the error box says: $message"
xdotool windowfocus --sync "$box" key Return
status=0
wait "$pid" || status=$?
pid=
[[ $status != 0 ]] || fail "start-up without a page ended with status 0"
[[ -d "$folder/main.html" ]] || fail "the folder in place of main.html was touched"

# The user's style files in "styles" beside the program: a broken one is named in the help box with
# its line and what is wrong, as inscribe names it; a good one is the list's last item, and runs.
folder="$work/own-styles"
own_data="$work/data"
mkdir -p "$folder/styles" "$own_data/inscriber"
printf 'inscriber style 1\nid: mine\nname: Мой\ndescription: two cells\ndraw: cells\nheight: 1\nglyph а\n#.\n' \
  >"$folder/styles/mine.style"
printf 'inscriber style 1\nid: broken\nname: Б\ndraw: cells\nheight: 2\nglyph а\n#.\n##.\n' \
  >"$folder/styles/broken.style"
cp -r "$folder/styles" "$own_data/inscriber/styles"
cp "$exe" "$folder/inscriber.exe"
(cd / && exec wine "$folder/inscriber.exe" >"$work/wine.log" 2>&1) &
pid=$!
window=$(wait_for_main_window) || { fail "no window with the user's style files"; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X top=$Y
sleep 0.5
shot 697x492+$left+$top main-own-styles.png
why=$(run_inscribe --list-styles 2>&1 >/dev/null | sed -n 's/^inscribe: skipped style file .*broken\.style, //p')
[[ -n $why ]] || fail "inscribe does not name the broken style file"
help=$(wine "$(dirname "$exe")/control_text.exe" InscriberMain 480 110 2>/dev/null </dev/null)
[[ $help == *"Файл стиля пропущен: "*'\styles\broken.style, '"$why"* ]] ||
  fail "the help box does not name the broken style file and $why: $help"
click 100 170                            # the list, then its last item by the keyboard
xdotool key End
word="ааб"
paste_word "$word"
click 258 150                            # Run
expect_page "the user's own style" mine "$word"
expect_clipboard "the user's own style" mine "$word"
click 682 12                             # the close glyph
wait "$pid" || true
pid=
own_data=

# Minimising needs a window manager to take the window away; restoring brings it back in place.
openbox >/dev/null 2>&1 &
manager=$!
sleep 1
folder="$work/minimise"
mkdir "$folder"
cp "$exe" "$folder/inscriber.exe"
(cd / && exec wine "$folder/inscriber.exe" >"$work/wine.log" 2>&1) &
pid=$!
window=$(wait_for_main_window) || fail "no window with a window manager"
eval "$(xdotool getwindowgeometry --shell "$window")"
left=$X top=$Y
map_state() { xwininfo -id "$window" | sed -n 's/^ *Map State: //p'; }
click 675 12                           # the minimise glyph
eventually [ "$(map_state)" = IsUnMapped ] || fail "the minimise glyph left the window $(map_state)"
xdotool windowactivate "$window" 2>/dev/null || true
eventually [ "$(map_state)" = IsViewable ] || fail "the minimised window did not come back"
eventually window_at "$window" "$left" "$top" ||
  fail "the restored window stands at $(position_of "$window"), not $left,$top"
click 682 12                           # the close glyph
wait "$pid" || true
pid=
kill "$manager" 2>/dev/null || true

if ((failures)); then exit 1; fi
echo "windows window end to end: all passed"
