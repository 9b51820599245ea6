#!/usr/bin/env bash
# The Windows window's own checks beside the user scenario, under wine and Xvfb: the third-party
# notices beside the program, a start-up whose main.html cannot be written (the error box with its
# message, no window, a non-zero status), and the user's style files in "styles" beside the program
# (a broken one named in the help box, a good one offered and run, compared with inscribe).
# Usage: beside_the_program.sh <folder of inscriber.exe and control_text.exe> <inscribe>
# Needs wine, xvfb-run, xdotool and xclip; skipped without, a failure under CI.
set -euo pipefail
bin=$(realpath "$1")
exe=$bin/inscriber.exe
inscribe=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../support/skip_policy.sh"
require_tools wine xvfb-run xdotool xclip
source "$here/../support/x_session.sh"
run_inside_xvfb "$0" "$bin" "$inscribe"

source "$here/wine_session.sh"
start_wine_run "$bin/../wineprefix"

failure_shots=inscriber-win32-own-failure
source "$here/../support/failures.sh"

left=163 top=138
click() { xdotool mousemove $((left + $1)) $((top + $2)) click "${3:-1}"; sleep 0.4; }
clipboard_is() { cmp -s <(xclip -o -selection clipboard 2>/dev/null) "$1"; }
# inscribe sees the same style files as the window: the user's own ones.
run_inscribe() { XDG_DATA_HOME=$own_data "$inscribe" "$@"; }
expect_clipboard() {  # <what> <style> <word>; wine's clipboard bridge turns CR LF into LF
  run_inscribe --style "$2" --format clipboard "$3" 2>/dev/null | tr -d '\r' >"$work/expected"
  eventually clipboard_is "$work/expected" || fail "$1: the clipboard differs"
}
expect_page() {  # <what> <style> <word>
  run_inscribe --style "$2" --format page "$3" 2>/dev/null >"$work/expected-page"
  eventually cmp -s "$folder/main.html" "$work/expected-page" ||
    fail "$1: main.html differs from inscribe --style $2 --format page"
}
paste_word() {  # <text>: through the clipboard, as a user pastes
  printf '%s' "$1" | xclip -i -selection clipboard
  click 300 114
  xdotool key ctrl+a ctrl+v
  sleep 0.3
}

# The fonts built into the program come with their notices, beside the program.
cmp -s "$bin/THIRD-PARTY-NOTICES.txt" "$here/../../packaging/THIRD-PARTY-NOTICES" ||
  fail "THIRD-PARTY-NOTICES.txt beside inscriber.exe is missing or differs from packaging/"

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
message=$(grep -o 'MSGBOX_OnInit .*' "$work/wine.log" || true)
[[ $message == *'L"Cannot create file Z:\\'*'\\unwritable\\main.html."' ]] ||
  fail "the error box says: $message"
xdotool windowfocus --sync "$box" key Return
status=0
wait "$pid" || status=$?
pid=
[[ $status != 0 ]] || fail "start-up without a page ended with status 0"
[[ -d "$folder/main.html" ]] || fail "the folder in place of main.html was touched"

# The user's style files in "styles" beside the program: one whose glyphs are broken is named in the
# help box with its line and what is wrong, as inscribe names it, once its card is drawn, and again
# once the pointer has left a control; a good one is the list's last item, and runs.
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
why=$(run_inscribe --list-styles 2>&1 >/dev/null | sed -n 's/^inscribe: skipped style file .*broken\.style, //p')
[[ -n $why ]] || fail "inscribe does not name the broken style file"
click 100 170                            # the list, then its last items in sight by the keyboard
xdotool key End
xdotool mousemove $((left + 600)) $((top + 40))
sleep 1
help=$(wine "$bin/control_text.exe" InscriberMain 480 110 2>/dev/null </dev/null)
[[ $help == *"Файл стиля пропущен: "*'\styles\broken.style, '"$why"* ]] ||
  fail "the help box does not name the broken style file and $why: $help"
# A hover shows the control's text; the skipped file comes back when the pointer leaves it.
xdotool mousemove $((left + 300)) $((top + 114))
sleep 0.5
help=$(wine "$bin/control_text.exe" InscriberMain 480 110 2>/dev/null </dev/null)
[[ $help == "Введите ваше слово."* ]] || fail "the word box's hover text is not shown: $help"
xdotool mousemove $((left + 600)) $((top + 40))
sleep 0.5
help=$(wine "$bin/control_text.exe" InscriberMain 480 110 2>/dev/null </dev/null)
[[ $help == *"Файл стиля пропущен: "*'\styles\broken.style, '"$why"* ]] ||
  fail "the broken style file is not named again after the hover: $help"
word="ааб"
paste_word "$word"
click 258 150                            # Run
expect_page "the user's own style" mine "$word"
expect_clipboard "the user's own style" mine "$word"
click 682 12                             # the close glyph
wait "$pid" || true
pid=

if ((failures)); then exit 1; fi
echo "Windows window beside the program: all passed"
