#!/usr/bin/env bash
# The real window at the desktop's scale: with the X resource Xft.dpi at 96, 144 and 192 (as a
# desktop's display settings write it) the window opens at 100 %, 150 % and 200 % of its size.
# Usage: desktop_scale.sh <inscriber>
# Needs xvfb-run, xdotool and xprop (skipped without, a failure under CI).
set -euo pipefail
inscriber=$(realpath "$1")

source "$(dirname "$0")/../support/skip_policy.sh"
require_tools xvfb-run xdotool xprop
source "$(dirname "$0")/../support/x_session.sh"
run_inside_xvfb "$0" "$inscriber"
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

failures=0
work=$(mktemp -d)
pid=
trap '[[ -n $pid ]] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cp "$inscriber" "$work/inscriber"

# The size of the visible window named inscriber, as WIDTHxHEIGHT, once there is one.
window_size() {
  local id WIDTH HEIGHT X Y SCREEN WINDOW
  id=$(wait_for_window | head -1) || return 1
  eval "$(xdotool getwindowgeometry --shell "$id")"
  echo "${WIDTH}x${HEIGHT}"
}

for case in "96 697x492" "144 1046x738" "192 1394x984"; do
  read -r dpi expected <<<"$case"
  xprop -root -format RESOURCE_MANAGER 8s -set RESOURCE_MANAGER "Xft.dpi:	$dpi"
  (cd / && exec "$work/inscriber") &
  pid=$!
  size=$(window_size) || size="no window"
  if [[ $size == "$expected" ]]; then
    echo "ok: Xft.dpi $dpi, the window is $size"
  else
    echo "FAIL: Xft.dpi $dpi: the window is $size, not $expected"
    failures=$((failures + 1))
  fi
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  pid=
done
((failures == 0)) && echo "Qt window at the desktop's scale: all passed"
exit $((failures > 0))
