#!/usr/bin/env bash
# Writes the built-in cell styles as fonts into this folder, as the Debian and npm packages ship
# them: inscriber-STYLE.flf for a style of ASCII ink, inscriber-STYLE.tlf otherwise.
#   usage: packaging/fonts/export_fonts.sh [INSCRIBE]   (default: build/bin/inscribe)
# A test (FontExport.TheShippedFontsAreUpToDate) fails while these differ from what it writes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
inscribe=${1:-$here/../../build/bin/inscribe}
rm -f "$here"/inscriber-*.flf "$here"/inscriber-*.tlf
for style in standard tiny neat bold terminal poster typewriter unicode mosaic blue-mosaic black-mosaic \
  polka-dots shade; do
  font=$("$inscribe" --export-font "$style")
  case $font in
    flf2a*) extension=flf ;;
    *) extension=tlf ;;
  esac
  printf '%s\n' "$font" >"$here/inscriber-$style.$extension"
done
