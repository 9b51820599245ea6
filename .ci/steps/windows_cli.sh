#!/usr/bin/env bash
# The command line and saving on Windows: the cross-built Qt-free suites under wine, inscribe.exe
# against the Linux inscribe byte for byte under C.UTF-8 and a Russian locale (ANSI code page
# 1251), and saving under wine; from the windows preset's build-windows/ and the Linux build/.
set -uo pipefail
cd "$(dirname "$0")/../.."
source .ci/lib/check.sh

# Wine takes its ANSI code page from the Unix locale, which must exist for that.
if ! locale -a | grep -qx 'ru_RU.utf8'; then
  grep -q '^ru_RU.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null || echo 'ru_RU.UTF-8 UTF-8' >>/etc/locale.gen
  locale-gen || exit 1
fi

linux_inscribe=$PWD/build/bin/inscribe

# Wine headless, in the build's own prefix, with one server kept for every run.
source tests/window_win32/wine_session.sh
start_wine_session build-windows/wineprefix
trap stop_wine_session EXIT

# A wrong build can print nothing and exit 0 under wine: a suite passes only when it says so.
for suite in engine_tests app_tests window_model_tests desktop_tests; do
  echo "-- $suite.exe under wine"
  wine "build-windows/bin/$suite.exe" --gtest_brief=1 | tee "build-windows/$suite.log"
  grep -q '^\[  PASSED  \]' "build-windows/$suite.log" || check "$suite.exe under wine" false
done

check "inscribe.exe prints what the Linux inscribe prints" \
  bash tests/windows_cli/compare_with_linux.sh build-windows/bin "$linux_inscribe"
check "inscribe.exe saves under wine" \
  bash tests/windows_cli/save_under_wine.sh build-windows/bin "$linux_inscribe"

finish_checks "Windows command line"
