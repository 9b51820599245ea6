# Sourced by the release's wine scripts: the Windows window of a shipped copy used as a user uses
# it under Xvfb (started from its path, a word pasted and run, closed by its close glyph), its page
# and the clipboard compared with inscribe's, and what an installer's refusal says. Needs
# x_session.sh, a wine_session.sh run ($work, $pid), `fail` and $inscribe.

# Starts the window and waits for it: start_window <inscriber.exe>; sets $pid and $window (empty
# when no window came).
start_window() {
  (cd / && exec wine "$1" >"$work/window.log" 2>&1 </dev/null) &
  pid=$!
  window=$(wait_for_main_window) || { window=; fail "no window from $1"; }
}

click() {  # <x> <y>, in the window's coordinates
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$window")"
  xdotool mousemove $((X + $1)) $((Y + $2)) click 1
  sleep 0.4
}

# Pastes the word into the word box and presses Run until the page carries it as its title: a
# key the loaded machine's X server let slip is the typing tool's fault, not the program's.
run_word() {  # <main.html> <word>
  for _ in 1 2 3; do
    printf '%s' "$2" | xclip -i -selection clipboard
    click 300 114
    xdotool key ctrl+a ctrl+v
    sleep 0.3
    click 258 150
    eventually bash -c '[[ $(iconv -f UTF-16LE -t UTF-8 "$1" 2>/dev/null | sed -n 2p) == *"<TITLE>$2</TITLE>"* ]]' \
      _ "$1" "$2" && return 0
  done
  fail "Run never made a page titled $2"
}

expect_page() {  # <what> <main.html> <style> <word>
  LC_ALL=C.UTF-8 "$inscribe" --style "$3" --format page "$4" >"$work/expected-page" 2>/dev/null
  eventually cmp -s "$2" "$work/expected-page" ||
    fail "$1: $2 differs from inscribe --style $3 --format page $4"
}

expect_clipboard() {  # <what> <style> <word>; wine's clipboard bridge turns CR LF into LF
  LC_ALL=C.UTF-8 "$inscribe" --style "$2" --format clipboard "$3" 2>/dev/null | tr -d '\r' \
    >"$work/expected-clipboard"
  eventually bash -c 'cmp -s <(xclip -o -selection clipboard 2>/dev/null) "$1"' _ \
    "$work/expected-clipboard" || fail "$1: the clipboard differs"
}

close_window() {
  click 682 12
  local waited=0
  while kill -0 "$pid" 2>/dev/null && ((waited++ < 100)); do sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "the window did not close"
  wait "$pid" 2>/dev/null
  pid=
}

# Runs an installer or uninstaller with its pages, and checks that it refuses at once with a
# message box saying the text, which is then answered: refusal_says <program> <text> [<argument>]
refusal_says() {
  local log=$work/refusal.log status=0
  (cd / && LC_ALL=C.UTF-8 WINEDEBUG=trace+msgbox exec wine "$1" ${3:+"$3"} >"$log" 2>&1 </dev/null) &
  local refusing=$!
  eventually grep -q "MSGBOX_OnInit.*$2" "$log" ||
    fail "$(basename "$1") says no \"$2\": $(grep -o 'MSGBOX_OnInit.*' "$log")"
  local box
  box=$(xdotool search --onlyvisible --name "Setup|Uninstall" 2>/dev/null | tail -1)
  [[ -n $box ]] && xdotool windowfocus --sync "$box" key Return
  local waited=0
  while kill -0 "$refusing" 2>/dev/null && ((waited++ < 50)); do sleep 0.1; done
  kill "$refusing" 2>/dev/null
  wait "$refusing" || status=$?
  [[ $status == 2 ]] || fail "$(basename "$1") with its pages ended with status $status"
}
