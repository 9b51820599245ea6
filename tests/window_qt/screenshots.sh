#!/usr/bin/env bash
# Takes screenshots of the running window under Xvfb: the main window with the sample, after an
# Old-style render and after a Standard render of a typed word, and the About window.
# Usage: tests/window_qt/screenshots.sh <inscriber binary> <output folder>   (needs xvfb-run, xdotool,
# imagemagick's import)
set -euo pipefail
binary=$(realpath "$1")
output=$(realpath -m "$2")
mkdir -p "$output"

source "$(dirname "$0")/../support/x_session.sh"
run_inside_xvfb "$0" "$binary" "$output"

work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$binary" "$work/inscriber"
(cd "$work" && exec ./inscriber) &
pid=$!

# On a 1024 x 768 screen the main window sits at 163, 138 and the About window at 270, 228.
left=163 top=138
click() { xdotool mousemove $((left + $1)) $((top + $2)) click 1; sleep 0.5; }
shot() { import -window root -crop "$1" +repage "$output/$2"; }

until xdotool search --name '^inscriber$' >/dev/null 2>&1; do sleep 0.2; done
sleep 1
shot 697x492+$left+$top main-start.png

click 80 320        # the Old style in the list
click 258 150       # Run
shot 697x492+$left+$top main-old.png

click 300 114       # the word
xdotool key Home shift+End BackSpace type --delay 50 "Слово"
click 80 180        # the Standard style
click 258 150       # Run
shot 697x492+$left+$top main-standard.png

click 661 9         # the About glyph
shot 483x312+270+228 about.png
click 240 100       # the About picture closes the window
echo "screenshots in $output"
