#!/usr/bin/env bash
# Drags the real window by its skin under a window manager (openbox in Xvfb) with the right, the
# middle and the left button: each drag moves the window with the pointer and ends when its button
# is released, so a pointer moved afterwards with no button held leaves the window where it was
# dropped.
# Usage: window_manager_drag.sh <inscriber>
# Needs xvfb-run, xdotool, xprop and openbox (skipped without, a failure under CI).
set -euo pipefail
inscriber=$(realpath "$1")

source "$(dirname "$0")/../support/skip_policy.sh"
require_tools xvfb-run xdotool xprop openbox
source "$(dirname "$0")/../support/x_session.sh"
run_inside_xvfb "$0" "$inscriber"
unset QT_QPA_PLATFORM

source "$(dirname "$0")/../support/failures.sh"
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT

openbox --config-file /dev/null >/dev/null 2>&1 &
pids+=($!)
eventually bash -c '! xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "not found"' ||
  { echo "openbox did not start"; exit 1; }

cp "$inscriber" "$work/inscriber"
(cd "$work" && exec ./inscriber) &
pids+=($!)
window=$(wait_for_main_window) || { echo "FAIL: no main window"; exit 1; }

for button in 3 2 1; do
  eval "$(xdotool getwindowgeometry --shell "$window")"
  left=$X top=$Y
  # The skin, right of the banner and above the help box.
  xdotool mousemove $((left + 600)) $((top + 90)) sleep 0.2 mousedown "$button" sleep 0.2 \
    mousemove $((left + 620)) $((top + 100)) sleep 0.2 mousemove $((left + 650)) $((top + 120)) \
    sleep 0.2 mouseup "$button"
  eventually window_at "$window" $((left + 50)) $((top + 30)) ||
    fail "button $button: the drag did not take the window to $((left + 50)),$((top + 30))"
  xdotool sleep 0.2 mousemove $((left + 750)) $((top + 220)) sleep 0.2 mousemove $((left + 800)) $((top + 260))
  sleep 1
  window_at "$window" $((left + 50)) $((top + 30)) ||
    fail "button $button: the window followed the pointer after the button was released"
done

if ((failures)); then exit 1; fi
echo "window manager drag: all passed"
