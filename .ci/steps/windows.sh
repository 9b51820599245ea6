#!/usr/bin/env bash
# The Windows programs the windows preset built in build-windows/: both checked to need no DLL
# beyond Windows' own, and the Win32 window tried under wine and Xvfb against the Linux inscribe in
# build/.
set -euo pipefail
cd "$(dirname "$0")/../.."

echo "-- each program runs alone: only Windows' own DLLs"
windows_dlls='^(kernel32|user32|gdi32|comctl32|gdiplus|shlwapi|msvcrt|advapi32|shell32|ole32|ws2_32|bcrypt)\.dll$'
for program in inscribe inscriber; do
  dlls=$(x86_64-w64-mingw32-objdump -p "build-windows/bin/$program.exe" | sed -n 's/^\s*DLL Name: //p')
  echo "$program.exe: $(echo $dlls)"
  others=$(tr 'A-Z' 'a-z' <<<"$dlls" | grep -vE "$windows_dlls" || true)
  [[ -z $others ]] || { echo "FAILED: $program.exe needs $others"; exit 1; }
done

echo "-- the page read back as a browser shows it and the page font's bitmap strike, under wine"
bash tests/window_win32/run_suite.sh build-windows/bin/window_win32_tests.exe

echo "-- the Windows window end to end under wine and Xvfb"
bash tests/window_win32/end_to_end.sh build-windows/bin/inscriber.exe build/bin/inscribe

if command -v chromium >/dev/null; then
  echo "-- the Windows preview against headless Chromium"
  status=0
  bash tests/window_win32/compare_with_chromium.sh build-windows/bin build/bin/inscribe \
    build-windows/chromium-comparison || status=$?
  ((status == 0 || status == 77)) || exit "$status"   # 77: a tool it needs is missing
fi
