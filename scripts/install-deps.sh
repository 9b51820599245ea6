#!/usr/bin/env bash
# Installs every Debian 12 package needed to build, run and test the project (run as root).
set -euo pipefail

packages=(
  # build
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  # tests, sanitizers, fuzzing, formatting and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
  # the page's fonts: Tahoma and MS Sans Serif from fonts-wine, "arial" as Liberation Sans
  fonts-wine fonts-liberation fonts-dejavu-core fontconfig
  # the window's end-to-end test: a virtual X server, typing and the real clipboard
  xvfb xauth xdotool xclip x11-utils
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    missing+=("$package")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
