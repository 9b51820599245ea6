#!/usr/bin/env bash
# CI: the WebAssembly build (the page and the npm package) and their tests against the native
# inscribe of the main build: the installed package under node's test runner, the page in headless
# Chromium.
set -euo pipefail

bash scripts/install-deps.sh --web
cmake --preset web
cmake --build --preset web -j 2

(cd tests/web && npm ci --no-audit --no-fund)
(cd tests/web && INSCRIBE="$PWD/../../build/bin/inscribe" npm test)
