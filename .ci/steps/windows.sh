#!/usr/bin/env bash
# The Windows programs the windows preset built in build-windows/: both checked to need no DLL
# beyond Windows' own, and the Win32 window tried under wine and Xvfb against the Linux inscribe in
# build/ (the user scenario of tests/window_scenario/ and the window's own checks), its preview
# compared with headless Chromium's drawing of the same pages.
set -uo pipefail
cd "$(dirname "$0")/../.."
source .ci/lib/check.sh

windows_dlls='^(kernel32|user32|gdi32|comctl32|gdiplus|shlwapi|msvcrt|advapi32|shell32|ole32|ws2_32|bcrypt)\.dll$'
only_windows_dlls() {  # only_windows_dlls <program>
  local dlls others
  dlls=$(x86_64-w64-mingw32-objdump -p "build-windows/bin/$1.exe" | sed -n 's/^\s*DLL Name: //p')
  echo "$1.exe: $(echo $dlls)"
  others=$(tr 'A-Z' 'a-z' <<<"$dlls" | grep -vE "$windows_dlls" || true)
  [[ -z $others ]] || { echo "$1.exe needs $others"; return 1; }
}
for program in inscribe inscriber; do
  check "$program.exe runs alone: only Windows' own DLLs" only_windows_dlls "$program"
done

echo "-- the page read back as a browser shows it and the page font's bitmap strike, under wine"
bash tests/window_win32/run_suite.sh build-windows/bin/window_win32_tests.exe ||
  check "the window's suite under wine" false

echo "-- the Windows window under wine and Xvfb: the user scenario, then its own checks"
check "the Windows window plays the user scenario" \
  bash tests/window_scenario/win32_window.sh build-windows/bin build/bin/inscribe
check "the Windows window beside its notices and the user's style files" \
  bash tests/window_win32/beside_the_program.sh build-windows/bin build/bin/inscribe

echo "-- the Windows preview against headless Chromium"
check "the Windows preview matches Chromium" \
  bash tests/window_win32/compare_with_chromium.sh build-windows/bin build/bin/inscribe \
  build-windows/chromium-comparison

echo "-- the Windows window at 100, 150 and 200 % display scale under wine"
check "the Windows window at 100, 150 and 200 %" bash tests/window_win32/display_scale.sh build-windows/bin

finish_checks Windows
