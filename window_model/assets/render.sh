#!/bin/sh
# Regenerates every picture in this folder from its source in src/: PNG for the small pictures and
# those with transparency, JPEG for the large opaque ones, which the window decodes much faster.
#   usage: window_model/assets/render.sh        (from anywhere; writes next to this script)
# Needs rsvg-convert (Debian package librsvg2-bin) and ImageMagick's identify
# (package imagemagick) to check the sizes; the fonts are DejaVu Sans,
# Liberation Sans and the Tahoma of Debian's wine packages (src/fonts.conf).
# The PNGs are committed: building the program never runs this script.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
src="$here/src"
FONTCONFIG_FILE="$src/fonts.conf"
export FONTCONFIG_FILE

# name  width  height  format   (source: src/NAME.svg, result: NAME.FORMAT)
pictures='
background 1 800 png
skin 700 499 jpg
glyph_about 14 14 png
glyph_minimise 14 14 png
glyph_close 14 14 png
run_passive 86 31 png
run_active 86 31 png
run_pushed 86 31 png
copy_passive 106 31 png
copy_active 106 31 png
copy_pushed 106 31 png
banner 571 75 jpg
style_standard 128 128 png
style_old 128 128 png
about_background 1 500 png
about_picture 480 306 jpg
icon 256 256 png
icon 64 64 png
'

echo "$pictures" | while read -r name w h format; do
    [ -n "$name" ] || continue
    out="$name.$format"
    [ "$name" = icon ] && [ "$w" != 256 ] && out="icon_$w.png"  # the window's small icon
    rsvg-convert -w "$w" -h "$h" -b none "$src/$name.svg" -o "$here/$out.tmp.png"
    if [ "$format" = jpg ]; then
        # Full-resolution colour keeps the 1-px lines and the lettering crisp.
        convert "$here/$out.tmp.png" -quality 92 -sampling-factor 1x1 -strip "$here/$out"
        rm "$here/$out.tmp.png"
    else
        mv "$here/$out.tmp.png" "$here/$out"
    fi
    got=$(identify -format '%wx%h' "$here/$out")
    if [ "$got" != "${w}x$h" ]; then
        echo "render.sh: $out is $got, expected ${w}x$h" >&2
        exit 1
    fi
    echo "$out ${w}x$h"
done
# icon.svg at the top of the folder is the installable scalable icon
cp "$src/icon.svg" "$here/icon.svg"
