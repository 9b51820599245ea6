#!/usr/bin/env bash
# The downloadable release: scripts/release.sh makes release/ from the builds CI has already made
# (build/, build-windows/, build-web/); its files are checked (names, sizes, checksums, what the
# zip holds, the programs' and the installer's version records, icons and manifests), then tried
# under wine from a fresh prefix: the installer (install, the window from its shortcut, inscribe
# from PATH, refusals while it runs, uninstall), an upgrade to the next version, and the zip
# unpacked into a Cyrillic folder and a read-only one.
set -uo pipefail
cd "$(dirname "$0")/../.."
source .ci/lib/check.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

version=$(sed -nE 's/^project\(inscriber VERSION ([0-9.]+)[ )].*/\1/p' CMakeLists.txt)
zip=release/inscriber-$version-windows-x64.zip
setup=release/inscriber-$version-windows-x64-setup.exe

check "scripts/release.sh makes release/" bash scripts/release.sh

echo "-- what release/ holds"
expected_files="SHA256SUMS inscriber-$version-windows-x64-setup.exe inscriber-$version-windows-x64.zip
inscriber-$version.html inscriber-$version.tgz inscriber_${version}_amd64.deb"
check "release/ holds the six files, named with version $version" \
  test "$(ls release | LC_ALL=C sort)" == "$(tr ' ' '\n' <<<"$expected_files" | LC_ALL=C sort)"
check "SHA256SUMS names every other file, and each matches" bash -c \
  'cd release && sha256sum --strict -c SHA256SUMS &&
   [[ $(cut -d" " -f3 SHA256SUMS | sort) == $(ls | grep -vx SHA256SUMS | sort) ]]'
at_most_5_mb() {  # <file>
  local size
  size=$(stat -c %s "$1")
  echo "  $1: $((size / 1024)) KiB"
  ((size <= 5 * 1024 * 1024))
}
check "the zip is at most 5 MB" at_most_5_mb "$zip"
check "the installer is at most 5 MB" at_most_5_mb "$setup"

zip_holds() {
  local listed expected
  listed=$(unzip -Z1 "$zip" | LC_ALL=C sort | tr '\n' ' ')
  expected="inscriber-$version/ inscriber-$version/LICENSE.txt inscriber-$version/README.txt "
  expected+="inscriber-$version/THIRD-PARTY-NOTICES.txt inscriber-$version/inscribe.exe "
  expected+="inscriber-$version/inscriber.exe "
  echo "  $listed"
  [[ $listed == "$expected" ]]
}
check "the zip holds both programs, the licence, the notices and README.txt" zip_holds
crlf_only() {  # <file in the zip>: every line ends with CR LF
  unzip -p "$zip" "inscriber-$version/$1" >"$scratch/text"
  local lines crlf
  lines=$(tr -cd '\n' <"$scratch/text" | wc -c)
  crlf=$(grep -c $'\r$' "$scratch/text")
  ((lines > 0 && lines == crlf))
}
for text in README.txt LICENSE.txt THIRD-PARTY-NOTICES.txt; do
  check "$text has CR LF line ends" crlf_only "$text"
done
check "README.txt is in Russian and in English" bash -c \
  "unzip -p '$zip' 'inscriber-$version/README.txt' | grep -q 'Русский' &&
   unzip -p '$zip' 'inscriber-$version/README.txt' | grep -q 'English'"

echo "-- the version records, icons and manifests"
unzip -q -j "$zip" -d "$scratch"
check "inscribe.exe and inscriber.exe carry their version record, icon and manifest" \
  python3 tests/release/windows_metadata.py "$version" "$scratch"/inscribe.exe \
  "$scratch"/inscriber.exe
check "the installer carries its version record and icon, and asks for no administrator" \
  python3 tests/release/windows_metadata.py "$version" "$setup"
check "a program without them is refused" \
  bash -c '! python3 tests/release/windows_metadata.py "$1" build-windows/bin/engine_tests.exe' _ \
  "$version"

echo "-- under wine, from a fresh prefix"
prefix=build-windows/release-wineprefix
WINEPREFIX=$PWD/$prefix wineserver --kill 2>/dev/null
rm -rf "$prefix"
start=$SECONDS
check "the installer: install, the window from its shortcut, inscribe from PATH, uninstall" \
  bash tests/release/installer_under_wine.sh "$setup" "$zip" build/bin/inscribe "$prefix"
check "the next version installs over this one in place and keeps the user's files" \
  bash tests/release/upgrade_under_wine.sh build-windows "$setup" "$prefix"
check "the zip's programs run from a Cyrillic folder and a read-only one" \
  bash tests/release/zip_under_wine.sh "$zip" build/bin/inscribe "$prefix"
echo "the release under wine: $((SECONDS - start)) s"

finish_checks release
