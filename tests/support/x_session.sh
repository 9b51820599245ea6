# Sourced by the end-to-end scripts that drive a real window (Qt, or Win32 under wine) under Xvfb:
# their own X server, waiting for the window or for an expected state, where a window stands, and
# typing a word until the program has it. Needs xvfb-run and xdotool.

# Runs the calling script again inside its own Xvfb server with a 1024 x 768 screen, unless it
# already runs in one: run_inside_xvfb "$0" <arguments> (extra server options in $xvfb_options,
# another screen in $xvfb_screen, as WIDTHxHEIGHTxDEPTH).
# The server does not reset when its last client leaves: a client that connects during a reset,
# such as the program started just after a short-lived tool like setxkbmap, can be turned away.
run_inside_xvfb() {
  [[ -n ${INSIDE_XVFB:-} ]] && return 0
  INSIDE_XVFB=1 exec xvfb-run -a -n $((100 + RANDOM % 800)) \
    -s "-noreset ${xvfb_options:-} -screen 0 ${xvfb_screen:-1024x768x24}" "$@"
}

# Prints the id of the visible window named inscriber once it is there (up to 15 s).
wait_for_window() {
  for _ in $(seq 150); do
    xdotool search --onlyvisible --name '^inscriber$' 2>/dev/null && return 0
    sleep 0.1
  done
  return 1
}

# The program answers events in its own time: waits (up to 15 s) until the command succeeds.
eventually() {
  for _ in $(seq 150); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# Prints where the window's top-left corner stands, as X,Y: position_of <id>
position_of() {
  local X Y WIDTH HEIGHT SCREEN WINDOW
  eval "$(xdotool getwindowgeometry --shell "$1")"
  echo "$X,$Y"
}

# Succeeds when the window's top-left corner is at the given point: window_at <id> <x> <y>
window_at() {
  [[ $(position_of "$1") == "$2,$3" ]]
}

# Prints the id of the program's main window, 697 x 492, once it is shown (up to 15 s); an error
# box is not it.
wait_for_main_window() {
  local id WIDTH HEIGHT X Y SCREEN WINDOW
  for _ in $(seq 150); do
    for id in $(xdotool search --onlyvisible --name '^inscriber$' 2>/dev/null); do
      eval "$(xdotool getwindowgeometry --shell "$id")"
      [[ ${WIDTH}x${HEIGHT} == 697x492 ]] && echo "$id" && return 0
    done
    sleep 0.1
  done
  return 1
}

# The title line of a saved page (UTF-16LE): page_title <main.html>
page_title() { iconv -f UTF-16LE -t UTF-8 "$1" | sed -n 2p; }

# Types the text into the word box, which the caller's `click` reaches at (300, 114), and runs the
# given command (Run's click or a key), until the page carries the expected title: xdotool now and
# then drops a key under Xvfb, which is the typing tool's fault, not the program's.
# type_until_page_title <main.html> <expected title> <text> <command that runs...>
type_until_page_title() {
  local page=$1 expected=$2 text=$3
  shift 3
  for _ in 1 2 3; do
    click 300 114
    xdotool key Home shift+End BackSpace type --delay 60 "$text"
    "$@"
    for _ in $(seq 30); do
      [[ $(page_title "$page") == "$expected" ]] && return 0
      sleep 0.1
    done
    echo "typing \"$text\" gave the page title $(page_title "$page"); typing again"
  done
}
