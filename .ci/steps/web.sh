#!/usr/bin/env bash
# The web preset's page and npm package in build-web/, tested against the native inscribe of the
# Linux build/: the installed package under node's test runner, the page in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/../.."

(cd tests/web && npm ci --no-audit --no-fund)
(cd tests/web && INSCRIBE="$PWD/../../build/bin/inscribe" npm test)
