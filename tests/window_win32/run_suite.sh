#!/usr/bin/env bash
# Runs a cross-built GoogleTest suite under wine; it passes only when the suite says so, since a
# wrong build can print nothing and exit 0 under wine.
# Usage: run_suite.sh <suite.exe>
set -euo pipefail
suite=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wine_session.sh"
start_wine_session "$(dirname "$suite")/../wineprefix"
trap stop_wine_session EXIT
log=$(mktemp)
status=0
wine "$suite" --gtest_brief=1 >"$log" 2>&1 </dev/null || status=$?
cat "$log"
grep -q '^\[  PASSED  \]' "$log" && ((status == 0))
