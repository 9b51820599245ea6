#!/usr/bin/env bash
# Makes the downloadable release in release/, every file named with the project's version: the
# Windows zip and installer, the Debian package, the npm package, the one-file web page, and
# SHA256SUMS over them. A build that is missing (build/, build-windows/, build-web/) is made first
# with the README's commands; one that exists is brought up to date.
#   usage: bash scripts/release.sh     (as root on Debian 12; it installs what it needs)
set -euo pipefail
cd "$(dirname "$0")/.."

version=$(sed -nE 's/^project\(inscriber VERSION ([0-9.]+)[ )].*/\1/p' CMakeLists.txt)
[[ -n $version ]] || { echo "release: no version in CMakeLists.txt's project()" >&2; exit 1; }
out=$PWD/release
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for list in "" --package --windows --web; do
  bash scripts/install-deps.sh $list
done

echo "== the builds"
[[ -f build/build.ninja ]] || cmake -S . -B build -G Ninja
cmake --build build
[[ -f build-windows/build.ninja ]] || { cmake --preset windows && cmake --build --preset windows; }
cmake --build --preset windows --target inscriber_release_files
[[ -f build-web/build.ninja ]] || cmake --preset web
cmake --build --preset web

rm -rf "$out"
mkdir -p "$out"
# The same files make the same bytes: every package's times are the last commit's (or those of
# SOURCE_DATE_EPOCH), and the zip's order is fixed and it holds no extra fields.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct 2>/dev/null || date +%s)}

echo "== the Debian package"
cpack --config build/CPackConfig.cmake -G DEB -B "$work/deb"
mv "$work/deb/inscriber_${version}_amd64.deb" "$out/"

echo "== the Windows installer"
cpack --config build-windows/CPackConfig.cmake -G NSIS -B "$work/nsis" ||
  { cat "$work"/nsis/_CPack_Packages/*/NSIS/NSISOutput.log; exit 1; }
mv "$work/nsis/inscriber-$version-windows-x64-setup.exe" "$out/"

echo "== the Windows zip"
folder=inscriber-$version
cp -r build-windows/release-files "$work/$folder"
find "$work/$folder" -exec touch -d "@$SOURCE_DATE_EPOCH" {} +
(cd "$work" && find "$folder" | LC_ALL=C sort | TZ=UTC zip -X -9 -q -@ "$out/$folder-windows-x64.zip")

echo "== the web page and the npm package"
cp build-web/inscriber.html "$out/inscriber-$version.html"
cp "build-web/npm/inscriber-$version.tgz" "$out/"

(cd "$out" && find . -maxdepth 1 -type f -printf '%P\n' | LC_ALL=C sort | xargs sha256sum >"$work/SHA256SUMS")
mv "$work/SHA256SUMS" "$out/"
echo "== release/"
(cd "$out" && ls -l && cat SHA256SUMS)
