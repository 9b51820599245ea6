#!/usr/bin/env bash
# Installs the Debian 12 packages a build needs (run as root): the Linux build by default,
# --windows for the Windows cross build, --web for the WebAssembly build, --package for making and
# checking the Debian package.
#   usage: scripts/install-deps.sh [--windows | --web | --package]
set -euo pipefail
deps="$(dirname "$0")/deps"

case "${1:-}" in
  "") list=linux ;;
  --windows) list=windows ;;
  --web) list=web ;;
  --package) list=package ;;
  *) echo "usage: $0 [--windows | --web | --package]" >&2; exit 2 ;;
esac

mapfile -t packages < <(sed 's/#.*//' "$deps/$list.txt" | tr -s ' \t' '\n' | sed '/^$/d')

# A name that an installed package provides counts as installed (a nodejs that carries its npm).
provided=" $(dpkg-query -W -f='${db:Status-Abbrev} ${Provides}\n' | awk '$1 == "ii" { $1 = ""; print }' |
  sed 's/([^)]*)//g' | tr ', ' '\n\n' | sed '/^$/d' | sort -u | tr '\n' ' ') "
missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
    [[ "$provided" == *" $package "* ]] || missing+=("$package")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
fi
