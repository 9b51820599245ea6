#!/usr/bin/env bash
# Regenerates inscriber.ico (48, 32 and 16 pixels) from the shared 256-pixel icon picture.
# Needs imagemagick's convert.
set -euo pipefail
here=$(dirname "$0")
convert "$here/../window_model/assets/icon.png" -define icon:auto-resize=48,32,16 "$here/inscriber.ico"
