#!/bin/sh
# Regenerates every PNG picture in this folder from its source in src/.
#   usage: ui/assets/render.sh        (from anywhere; writes next to this script)
# Needs rsvg-convert (Debian package librsvg2-bin) and ImageMagick's identify
# (package imagemagick) to check the sizes; the fonts are DejaVu Sans,
# Liberation Sans and the Tahoma of Debian's wine packages (src/fonts.conf).
# The PNGs are committed: building the program never runs this script.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src="$here/src"
FONTCONFIG_FILE="$src/fonts.conf"
export FONTCONFIG_FILE

# name  width  height   (source: src/NAME.svg, result: NAME.png)
pictures='
background 1 800
skin 700 499
glyph_about 14 14
glyph_minimise 14 14
glyph_close 14 14
run_passive 86 31
run_active 86 31
run_pushed 86 31
copy_passive 106 31
copy_active 106 31
copy_pushed 106 31
banner 571 75
style_standard 128 128
style_old 128 128
about_background 1 500
about_picture 480 306
icon 256 256
'

echo "$pictures" | while read -r name w h; do
    [ -n "$name" ] || continue
    rsvg-convert -w "$w" -h "$h" -b none "$src/$name.svg" -o "$here/$name.png.tmp"
    mv "$here/$name.png.tmp" "$here/$name.png"
    got=$(identify -format '%wx%h' "$here/$name.png")
    if [ "$got" != "${w}x$h" ]; then
        echo "render.sh: $name.png is $got, expected ${w}x$h" >&2
        exit 1
    fi
    echo "$name.png ${w}x$h"
done
# icon.svg at the top of the folder is the installable scalable icon
cp "$src/icon.svg" "$here/icon.svg"
