#!/usr/bin/env bash
# Plays the user scenario of scenario.tsv on the Qt window under Xvfb, with its page beside a copy
# of the program.
# Usage: qt_window.sh <inscriber> <inscribe>
# Needs xvfb-run, xdotool, xclip, xwininfo, setxkbmap, openbox and imagemagick's convert (skipped
# without, a failure under CI).
set -uo pipefail
inscriber=$(realpath "$1")
inscribe=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../support/skip_policy.sh"
require_tools xvfb-run xdotool xclip xwininfo setxkbmap openbox convert import
source "$here/../support/x_session.sh"
run_inside_xvfb "$0" "$inscriber" "$inscribe"
unset QT_QPA_PLATFORM
# A Russian keyboard gives every letter of the word its own key: xdotool then types it without
# remapping keys on the fly, which can drop a repeated letter.
setxkbmap ru

failure_shots=inscriber-qt-scenario-failure
source "$here/../support/failures.sh"
work=$(mktemp -d)
pid= manager=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; [[ -n $manager ]] && kill "$manager"; rm -rf "$work"' EXIT
source "$here/x11_driver.sh"

frontend=qt
folder="$work/running"
start_window() {
  mkdir -p "$folder"
  cp "$inscriber" "$folder/inscriber"
  (cd / && exec "$folder/inscriber") &
  pid=$!
}

# The word box and the help box are read from the X selection their text is selected into. A mark
# is put in the selection first, so that a window slow to handle Ctrl+A is waited for instead of
# its last selection being read; a box with nothing to select leaves the mark, read as empty.
selected_text_of() {  # <control>
  local mark="(nothing selected)" text=
  printf '%s' "$mark" | xclip -i -selection primary >/dev/null 2>&1
  click ${centre[$1]}
  xdotool key ctrl+a
  for _ in $(seq 30); do
    text=$(xclip -o -selection primary 2>/dev/null)
    [[ $text != "$mark" ]] && break
    sleep 0.1
  done
  [[ $text == "$mark" ]] || printf '%s' "$text"
}
word_box_text() { selected_text_of word-box; }
help_box_text() { selected_text_of help-box; }
status_text() { selected_text_of shape-status; }



# The control marked by the window's dotted focus frame: the one whose top and bottom edge rows are
# at least a quarter dark.
declare -A marked_place=(
  [word-box]="226 104 177 21" [preview]="226 209 444 259" [style-list]="18 105 177 368"
  [help-box]="474 103 199 72" [reading-font-choice]="290 84 162 17"
)
dark_pixels() {  # <screen shot> <x> <y> <width>: the dark pixels of one row
  convert "$1" -crop "$4x1+$2+$3" +repage -colorspace gray -threshold 35% \
    -format '%[fx:round(w*(1-mean))]' info:
}
focused_control() {
  locate_window
  import -window root "$work/focus.png"
  local name x y w h
  for name in "${!marked_place[@]}"; do
    read -r x y w h <<<"${marked_place[$name]}"
    if (($(dark_pixels "$work/focus.png" $((left + x)) $((top + y)) "$w") * 4 >= w &&
      $(dark_pixels "$work/focus.png" $((left + x)) $((top + y + h - 1)) "$w") * 4 >= w)); then
      echo "$name"
      return
    fi
  done
  echo "nothing marked"
}

as_clipboard_holds() { cat; }

declare -A style_places=([standard]="80 180" [old]="80 320" [tiny]="80 430" [thin-braille]="80 200")
# The first styles are picked with the list at its top (Home brings it there from wherever it was
# scrolled), "Тонкий Брайль", the item before the last, with the list scrolled to its end.
pick_style() {
  if [[ $1 == standard || $1 == old || $1 == tiny ]]; then
    click ${style_places[standard]}
    xdotool key Home
    sleep 0.3
  else
    scroll_list_to_end
  fi
  click ${style_places[$1]}
}
beside_list_point() { echo "160 455"; }

play_scenario
if ((failures)); then exit 1; fi
echo "Qt window scenario: all passed"
