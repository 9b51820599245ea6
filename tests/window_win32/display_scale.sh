#!/usr/bin/env bash
# Runs the Windows window under wine and Xvfb at 100 %, 150 % and 200 % (LogPixels 96, 144 and
# 192, in a wine prefix of its own) and checks at each scale: the window is its 100 % size times
# the scale and centred; the word box's text and the preview's inscription are drawn that much
# taller than at 100 %; the style list scrolls only down; the hover help, the About glyph and
# window, a drag by the skin and the close glyph answer at their scaled places. Prints the figures.
# Usage: display_scale.sh <build-windows/bin> [<screenshot folder>]
# Needs wine, xvfb-run, xdotool and imagemagick; skipped without, a failure under CI.
set -euo pipefail
bin=$(realpath "$1")
shots=${2:+$(realpath -m "$2")}
here=$(cd "$(dirname "$0")" && pwd)

source "$here/../support/skip_policy.sh"
require_tools wine xvfb-run xdotool convert import
source "$here/../support/x_session.sh"
# A screen on which the 200 % window, 1394 x 984, stands whole.
screen_width=2048 screen_height=1536
xvfb_screen=${screen_width}x${screen_height}x24 run_inside_xvfb "$0" "$@"

source "$here/wine_session.sh"
# The prefix's display scale is changed here: the other scripts' prefix stays at 100 %.
start_wine_run "$bin/../wineprefix-display-scale"

source "$here/../support/failures.sh"
[[ -z $shots ]] || mkdir -p "$shots"

dpi=96
scaled() { echo $((($1 * dpi + 48) / 96)); }  # a layout length at the scale, as MulDiv rounds it
left=0 top=0
click() { xdotool mousemove $((left + $(scaled "$1"))) $((top + $(scaled "$2"))) click 1; sleep 0.4; }
# The height of the dark pixels in a layout rectangle of the window's screenshot.
ink_height() {  # <screenshot> <left> <top> <width> <height>, in layout pixels
  local x y w h
  x=$(scaled "$2") y=$(scaled "$3")
  w=$(($(scaled $(($2 + $4))) - x)) h=$(($(scaled $(($3 + $5))) - y))
  convert "$1" -crop "${w}x$h+$x+$y" +repage -colorspace gray -threshold 50% -negate \
    -format '%@' info: | sed -E 's/^[0-9]+x([0-9]+).*/\1/'
}
# Succeeds when the main window at this scale is shown; prints its id.
main_window() {
  local id X Y WIDTH HEIGHT SCREEN WINDOW
  for id in $(xdotool search --onlyvisible --name '^inscriber$' 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$id")"
    [[ ${WIDTH}x$HEIGHT == "$(scaled 697)x$(scaled 492)" ]] && echo "$id" && return 0
  done
  return 1
}
other_window() { xdotool search --onlyvisible --name '^inscriber$' 2>/dev/null | grep -vx "$1"; }
no_other_window() { ! other_window "$1" >/dev/null; }
help_text() { wine "$bin/control_text.exe" InscriberMain "$(scaled 480)" "$(scaled 110)" 2>/dev/null </dev/null; }

# What is measured, in layout pixels: the word box (word-box) and the preview's visible page.
declare -A reference
measured_places=("word box:226 104 177 21" "preview:226 209 444 259")

echo "| scale | window | place | word box text (px) | preview inscription (px) | style list bars |"
echo "|---|---|---|---:|---:|---|"
for dpi in 96 144 192; do
  percent=$((dpi * 100 / 96))
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
    >/dev/null 2>&1 </dev/null
  folder="$work/$percent"
  mkdir "$folder"
  cp "$bin/inscriber.exe" "$folder/inscriber.exe"
  (cd / && exec wine "$folder/inscriber.exe" >"$work/wine.log" 2>&1) &
  pid=$!
  if ! window=$(eventually main_window); then
    fail "$percent %: no window of $(scaled 697) x $(scaled 492)"
    kill "$pid" 2>/dev/null || true
    pid=
    continue
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  left=$X top=$Y
  width=$(scaled 697) height=$(scaled 492)
  centred="$(((screen_width - width) / 2)),$(((screen_height - height) / 2))"
  [[ "$left,$top" == "$centred" ]] || fail "$percent %: the window stands at $left,$top, not $centred"

  click 100 170                          # the Standard item: the word box's caret goes
  xdotool mousemove $((left + $(scaled 600))) $((top + $(scaled 40)))
  sleep 0.5
  shot="$work/main-$percent.png"
  import -window root -crop "${width}x$height+$left+$top" +repage "$shot"
  [[ -z $shots ]] || cp "$shot" "$shots/"

  heights=()
  for entry in "${measured_places[@]}"; do
    what=${entry%%:*}
    read -r -a place <<<"${entry#*:}"
    ink=$(ink_height "$shot" "${place[@]}")
    heights+=("$ink")
    if ((dpi == 96)); then
      reference[$what]=$ink
    elif ((ink * 96 * 5 < reference[$what] * dpi * 4 || ink * 96 * 5 > reference[$what] * dpi * 6)); then
      fail "$percent %: the $what's ink is $ink pixels tall, not about ${reference[$what]} x $percent %"
    fi
  done

  bars=$(wine "$bin/control_scroll_bars.exe" InscriberMain "$(scaled 100)" "$(scaled 200)" \
    2>/dev/null </dev/null | tr -d '\r' | paste -sd ' ')
  [[ $bars == vertical ]] || fail "$percent %: the style list has the scroll bars '$bars', not the vertical one only"
  echo "| $percent % | ${width}x$height | $left,$top | ${heights[0]} | ${heights[1]} | $bars |"

  # The hover help follows the pointer over the scaled buttons.
  xdotool mousemove $((left + $(scaled 258))) $((top + $(scaled 150)))
  sleep 0.5
  over_run=$(help_text)
  xdotool mousemove $((left + $(scaled 358))) $((top + $(scaled 150)))
  sleep 0.5
  over_copy=$(help_text)
  [[ -n $over_run && -n $over_copy && $over_run != "$over_copy" ]] ||
    fail "$percent %: the help box does not follow the pointer over Run and Copy"

  click 661 9                            # the About glyph
  if about=$(eventually other_window "$window" | head -1) && [[ -n $about ]]; then
    eval "$(xdotool getwindowgeometry --shell "$about")"
    [[ ${WIDTH}x$HEIGHT == "$(scaled 483)x$(scaled 312)" ]] ||
      fail "$percent %: the About window is ${WIDTH}x$HEIGHT, not $(scaled 483)x$(scaled 312)"
    sleep 0.3
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$work/about-$percent.png"
    [[ -z $shots ]] || cp "$work/about-$percent.png" "$shots/"
    xdotool mousemove $((X + $(scaled 240))) $((Y + $(scaled 150))) click 1  # its picture closes it
    eventually no_other_window "$window" || fail "$percent %: a click on the About picture did not close it"
  else
    fail "$percent %: the About glyph did not open the About window"
  fi

  # A drag by the skin moves the window with the pointer.
  xdotool mousemove $((left + $(scaled 600))) $((top + $(scaled 90))) mousedown 1
  sleep 0.3
  xdotool mousemove $((left + $(scaled 600) + 20)) $((top + $(scaled 90) + 15))
  sleep 0.2
  xdotool mousemove $((left + $(scaled 600) + 40)) $((top + $(scaled 90) + 30))
  sleep 0.3
  xdotool mouseup 1
  left=$((left + 40)) top=$((top + 30))
  eventually window_at "$window" "$left" "$top" ||
    fail "$percent %: a drag by the skin left the window at $(position_of "$window"), not $left,$top"

  click 682 12                           # the close glyph ends the program
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$pid" 2>/dev/null; then
    fail "$percent %: the close glyph did not end the program"
    kill "$pid" 2>/dev/null || true
  fi
  pid=
done

if ((failures)); then exit 1; fi
echo "the Windows window at 100, 150 and 200 %: all passed"
