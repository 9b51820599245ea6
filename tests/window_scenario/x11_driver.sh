# Plays scenario.tsv on a native window under X11 as a user would, with xdotool and xclip (sourced
# by qt_window.sh and win32_window.sh, which start the window and define its adapter):
#   frontend               the table's column of this front end: qt or win32
#   start_window           starts the program with main.html in $folder; sets $pid
#   word_box_text, help_box_text, error_box_text, status_text, focused_control   print what the
#                          window shows
#   as_clipboard_holds     filters inscribe's clipboard bytes into what xclip reads back
#   pick_style STYLE       picks the style in the list as a user does (scrolling it when it must)
#   beside_list_point      prints a point beside the list's items
# Needs tests/support/x_session.sh sourced, $inscribe, $work and the `fail` function.

scenario_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
golden_dir="$scenario_dir/../golden"

# The centre of each control of the layout, in window coordinates.
declare -A centre=(
  [word-box]="300 114" [style-list]="106 289" [help-box]="573 139" [preview]="447 338"
  [run-button]="258 150" [copy-button]="358 150" [about-glyph]="661 10" [minimise-glyph]="675 12"
  [close-glyph]="689 12" [banner]="300 40" [frame-top]="449 207" [frame-right]="671 337" [frame-bottom]="447 470"
  [frame-left]="224 337" [reading-font-choice]="371 92" [shape-status]="436 194"
)

# Where the window stands now: sets left and top.
locate_window() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  left=$X top=$Y
}
click() {  # <x> <y> [<button>], in window coordinates
  locate_window
  xdotool mousemove $((left + $1)) $((top + $2)) click "${3:-1}"
  sleep 0.4
}
point_at() {  # <x> <y>
  locate_window
  xdotool mousemove $((left + $1)) $((top + $2))
  sleep 0.4
}
clipboard_bytes() { xclip -o -selection clipboard 2>/dev/null; }
clipboard_holds() { [[ $(clipboard_bytes) == "$1" ]]; }
# Prints the program's visible window besides the main one (an error box, About). Searched by
# class: a search by name misses the Qt About window.
other_window() {
  local id
  for id in $(xdotool search --onlyvisible --class . 2>/dev/null); do
    [[ $id != "$window" && $(xdotool getwindowname "$id" 2>/dev/null) == inscriber ]] || continue
    echo "$id"
    return
  done
}
window_of_size() {  # <WxH>: succeeds when the other window has that size
  local id X Y WIDTH HEIGHT SCREEN WINDOW
  id=$(other_window) && [[ -n $id ]] || return 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  [[ ${WIDTH}x$HEIGHT == "$1" ]]
}
no_other_window() { [[ -z $(other_window) ]]; }
map_state() { xwininfo -id "$window" | sed -n 's/^ *Map State: //p'; }
unquoted() { local text=$1; [[ $text == \"*\" ]] && text=${text:1:-1}; printf '%s' "$text"; }

# Types the text into the word box; xdotool now and then drops a key under Xvfb, which is the
# typing tool's fault, not the program's: the text is typed again until the box holds it.
type_word() {  # <text>
  for _ in 1 2 3; do
    click ${centre[word-box]}
    xdotool key Home shift+End BackSpace
    [[ -z $1 ]] || xdotool type --delay 60 "$1"
    sleep 0.2
    [[ $(word_box_text) == "$1" ]] && return 0
    echo "typing \"$1\" gave \"$(word_box_text)\"; typing again"
  done
}

# Pastes the text into the word box with Ctrl+V once the clipboard holds it; like typing, again
# until the box holds it, for a key the loaded machine's X server let slip.
paste_word() {  # <text>
  printf '%s' "$1" | xclip -i -selection clipboard
  eventually clipboard_holds "$1"
  for _ in 1 2 3; do
    click ${centre[word-box]}
    xdotool key ctrl+a ctrl+v
    sleep 0.3
    [[ $(word_box_text) == "$1" ]] && return 0
    echo "pasting \"$1\" gave \"$(word_box_text)\"; pasting again"
  done
}

# Plays one step: act <step> <input>
act() {
  case $1 in
    start) start_window; window=$(wait_for_main_window) || { fail "no main window"; exit 1; }
      # As a window manager gives a new window the keyboard.
      xdotool windowfocus --sync "$window" 2>/dev/null || true
      sleep 0.5 ;;
    pick) pick_style "$2" ;;
    beside-list) click $(beside_list_point) ;;
    run) click ${centre[run-button]} ;;
    copy) click ${centre[copy-button]}; sleep 0.3 ;;
    type) type_word "$2" ;;
    paste) paste_word "$2" ;;
    enter) xdotool key Return; sleep 0.3 ;;
    keypad-enter) xdotool key KP_Enter; sleep 0.3 ;;
    key) xdotool key "$2"; sleep 0.3 ;;
    keys-through) ;;  # the keys are pressed while the focus-order is checked
    tab-to | shift-tab-to)
      local key=Tab
      [[ $1 == shift-tab-to ]] && key=shift+Tab
      for _ in $(seq 10); do
        [[ $(focused_control) == "$2" ]] && break
        xdotool key "$key"; sleep 0.3
      done ;;
    hover) last_hover=$2; point_at ${centre[$2]} ;;
    click)
      if [[ $2 == about-picture ]]; then
        # The About window's picture fills it: a point inside it.
        local X Y WIDTH HEIGHT SCREEN WINDOW
        local about; about=$(other_window) && [[ -n $about ]] || { fail "no About window to click"; return 1; }
        eval "$(xdotool getwindowgeometry --shell "$about")"
        xdotool mousemove $((X + 100)) $((Y + 100)) click 1; sleep 0.4
      else
        # Minimising needs a window manager to take the window away.
        [[ $2 != minimise-glyph ]] || start_window_manager
        click ${centre[$2]}
      fi ;;
    dismiss-error)
      local box; box=$(other_window)
      xdotool windowactivate --sync "$box" 2>/dev/null || xdotool windowfocus --sync "$box"
      xdotool key Return; sleep 0.3 ;;
    drag)  # the skin, with the right button, then the mouse on without it
      locate_window
      moved_from="$left $top"
      xdotool mousemove $((left + 600)) $((top + 90)) mousedown 3; sleep 0.3
      xdotool mousemove $((left + 620)) $((top + 100)); sleep 0.3
      xdotool mousemove $((left + 650)) $((top + 120)); sleep 0.3
      xdotool mouseup 3; sleep 0.3
      xdotool mousemove $((left + 750)) $((top + 250)); sleep 0.5 ;;
    restore) xdotool windowactivate "$window" 2>/dev/null || true ;;
    choose-font) choose_font "$2" ;;
    *) fail "the scenario has an unknown step: $1"; return 1 ;;
  esac
}

start_window_manager() {
  [[ -n ${manager:-} ]] && return 0
  openbox >/dev/null 2>&1 &
  manager=$!
  sleep 1
  locate_window
  shown_at="$left $top"
}

# Drags the style list's scroll bar thumb to the bottom, bringing its last items into view.
scroll_list_to_end() {
  locate_window
  xdotool mousemove $((left + 186)) $((top + 140)) mousedown 1; sleep 0.3
  xdotool mousemove $((left + 186)) $((top + 300)); sleep 0.3
  xdotool mousemove $((left + 186)) $((top + 480)); sleep 0.3
  xdotool mouseup 1; sleep 0.3
}

inscribe_bytes() {  # <style> <format> <word> [<reading font to fit to>]
  "$inscribe" --style "$1" ${4:+--fit "$4"} --format "$2" "$3" 2>/dev/null
}

# The reading-font choice's item of a text: 0 for "любой", then the fonts in inscribe's order.
font_item_now=0
font_item() {  # <text>
  local names
  mapfile -t names < <("$inscribe" --check --style standard Да | sed -n 's/^  [^ ]*  *\(.* px\)  .*/\1/p')
  for i in "${!names[@]}"; do
    [[ ${names[i]} == "$1" ]] && { echo $((i + 1)); return; }
  done
  echo 0
}
# Opens the drop-down and steps to the item with the arrow keys, as a user may.
choose_font() {  # <text>
  local target key
  target=$(font_item "$1")
  click ${centre[reading-font-choice]}
  sleep 0.3
  key=Down
  ((target < font_item_now)) && key=Up
  for _ in $(seq $((target > font_item_now ? target - font_item_now : font_item_now - target))); do
    xdotool key "$key"; sleep 0.2
  done
  xdotool key Return; sleep 0.5
  font_item_now=$target
}
# What a reader prints (status_text, word_box_text), once it says what is expected (exactly, or at
# its beginning) or after a few looks: the status line follows a change of style or font at once, a
# Run when it has finished; the word box is cleaned by a Run the window may not have handled yet.
shown_after_change() {  # <reader> <text> exact|beginning
  local got
  for _ in 1 2 3 4 5; do
    got=$("$1")
    if [[ $3 == exact && $got == "$2" ]] || [[ $3 == beginning && $got == "$2"* ]]; then break; fi
    sleep 0.5
  done
  printf '%s' "$got"
}
page_is() { cmp -s "$folder/main.html" "$1"; }
clipboard_is() { cmp -s <(clipboard_bytes) "$1"; }
# The focus moves at once: a few looks (each may start a tool under wine) are enough.
focus_is() {
  for _ in 1 2 3 4 5; do
    [[ $(focused_control) == "$1" ]] && return 0
    sleep 0.2
  done
  return 1
}

# The help box's text, once it says what is expected (exactly, or at its beginning) or after a few
# looks. Reading it may move the pointer away: on a loaded machine that can come before the window
# saw the pointer over the control, so the pointer goes back to the control hovered last and rests.
help_box_after_hover() {  # <text> exact|beginning
  local got
  for _ in 1 2 3 4 5; do
    got=$(help_box_text)
    if [[ $2 == exact && $got == "$1" ]] || [[ $2 == beginning && $got == "$1"* ]]; then break; fi
    [[ -n ${last_hover:-} ]] && point_at ${centre[$last_hover]}
    sleep 0.5
  done
  printf '%s' "$got"
}

# Checks one expectation after the step: expect <step> <input> <kind and arguments>
expect() {
  local step=$1 input=$2 kind=${3%% *} args=${3#* } style word
  style=${args%% *}
  word=$(unquoted "${args#* }")
  case $kind in
    page) inscribe_bytes "$style" page "$word" >"$work/expected"
      eventually page_is "$work/expected" || fail "main.html differs from inscribe --style $style --format page \"$word\"" ;;
    golden) cmp -s "$folder/main.html" "$golden_dir/$args" || fail "main.html differs from tests/golden/$args" ;;
    clipboard)
      if [[ $args == kept ]]; then
        sleep 0.5
        clipboard_is "$work/clipboard-before" || fail "the clipboard changed"
      else
        inscribe_bytes "$style" clipboard "$word" | as_clipboard_holds >"$work/expected"
        eventually clipboard_is "$work/expected" || fail "the clipboard differs from inscribe --style $style --format clipboard \"$word\""
      fi ;;
    page-fit | clipboard-fit)  # <font> <style> <word>
      local font=$style format=${kind%-fit}
      style=${word%% *}
      word=$(unquoted "${word#* }")
      inscribe_bytes "$style" "$format" "$word" "$font" >"$work/expected"
      if [[ $format == page ]]; then
        eventually page_is "$work/expected" || fail "main.html differs from inscribe --fit $font --style $style --format page \"$word\""
      else
        as_clipboard_holds <"$work/expected" >"$work/expected-held"
        eventually clipboard_is "$work/expected-held" || fail "the clipboard differs from inscribe --fit $font --style $style --format clipboard \"$word\""
      fi ;;
    status) local got; got=$(shown_after_change status_text "$args" exact)
      [[ $got == "$args" ]] || fail "the status line says \"$got\", not \"$args\"" ;;
    status-begins) local got; got=$(shown_after_change status_text "$args" beginning)
      [[ $got == "$args"* ]] || fail "the status line says \"$got\", not \"$args...\"" ;;
    clipboard-refs) inscribe_bytes "$style" refs "$word" | sed 's/$/\r/' | as_clipboard_holds >"$work/expected"
      eventually clipboard_is "$work/expected" || fail "the clipboard differs from inscribe --style $style --format refs \"$word\"" ;;
    word) local got; got=$(shown_after_change word_box_text "$(unquoted "$args")" exact)
      [[ $got == "$(unquoted "$args")" ]] || fail "the word box holds \"$got\", not \"$args\"" ;;
    focus) focus_is "$args" || fail "the focus is on $(focused_control), not $args" ;;
    focus-order)
      local expected=($args) key=$input got
      for ((i = 0; i < ${#expected[@]}; i++)); do
        ((i == 0)) || { xdotool key "$key"; sleep 0.3; }
        focus_is "${expected[i]}" || {
          fail "press $i of $key: the focus is on $(focused_control), not ${expected[i]}"
          return
        }
      done ;;
    help) local got; got=$(help_box_after_hover "$args" exact)
      [[ $got == "$args" ]] || fail "the help box says \"$got\", not \"$args\"" ;;
    help-begins) local got; got=$(help_box_after_hover "$args" beginning)
      [[ $got == "$args"* ]] || fail "the help box says \"$got\", not \"$args...\"" ;;
    error-box) eventually window_of_size_not_main || fail "no error box" ;;
    error-text) local got; got=$(error_box_text)
      [[ $got == "$args" ]] || fail "the error box says \"$got\", not \"$args\"" ;;
    no-error) sleep 0.5; eventually no_other_window || fail "a window besides the main one is shown" ;;
    about) if [[ $args == open ]]; then
        eventually window_of_size 483x312 || fail "no About window"
      else
        eventually no_other_window || fail "the About window stays"
      fi ;;
    window) locate_window
      local X Y WIDTH HEIGHT SCREEN WINDOW
      eval "$(xdotool getwindowgeometry --shell "$window")"
      [[ "$X,$Y ${WIDTH}x$HEIGHT" == "$args" ]] || fail "the window stands at $X,$Y ${WIDTH}x$HEIGHT" ;;
    window-moved)
      local from=($moved_from) want
      want="$((from[0] + ${args%,*})),$((from[1] + ${args#*,}))"
      eventually window_at "$window" "${want%,*}" "${want#*,}" ||
        fail "the drag left the window at $(position_of "$window"), not $want" ;;
    minimised) eventually [ "$(map_state)" = IsUnMapped ] || fail "the window is $(map_state)" ;;
    shown) eventually [ "$(map_state)" = IsViewable ] || fail "the window did not come back"
      local at=($shown_at)
      eventually window_at "$window" "${at[0]}" "${at[1]}" ||
        fail "the window came back at $(position_of "$window"), not ${at[0]},${at[1]}" ;;
    closed) for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
      if kill -0 "$pid" 2>/dev/null; then fail "the program did not end"; else pid=; fi ;;
    *) fail "the scenario has an unknown expectation: $kind" ;;
  esac
}
window_of_size_not_main() { [[ -n $(other_window) ]]; }

# The column of this front end in a row: what it must do in place of the shared one.
#   note_part <note> <prefix>: prints the text after "prefix" in the note, if there
note_part() {
  local part
  while IFS= read -r part; do
    [[ $part == "$2"* ]] && { printf '%s' "${part#"$2"}"; return 0; }
  done < <(sed 's/ ; /\n/g' <<<"$1")
  return 1
}

# Plays every row of the table.
play_scenario() {
  local step input then qt win32 page note line=0 expectation kind
  while IFS=$'\t' read -r step input then qt win32 page; do
    line=$((line + 1))
    [[ -z $step || $step == \#* ]] && continue
    case $frontend in qt) note=$qt ;; win32) note=$win32 ;; esac
    [[ $input == - ]] && input=""
    input=$(unquoted "$input")
    if reason=$(note_part "$note" "cannot: "); then
      echo "scenario line $line, $step $input: not on this front end ($reason)"
      continue
    fi
    note_part "$note" "instead: " >/dev/null && then=$(note_part "$note" "instead: ")
    echo "scenario line $line: $step $input"
    current_step="line $line, $step $input"
    clipboard_bytes >"$work/clipboard-before"
    act "$step" "$input" || continue
    [[ $then == - ]] && continue
    while IFS= read -r expectation; do
      kind=${expectation%% *}
      if note_part "$note" "without $kind:" >/dev/null; then continue; fi
      expect "$step" "$input" "$expectation"
    done < <(sed 's/ ; /\n/g' <<<"$then")
  done <"$scenario_dir/scenario.tsv"
}
