#!/usr/bin/env bash
# Builds the browser build (scripts/build-web.sh) and runs it in headless Chromium: scripts/web/browser-test.js,
# then scripts/web/keeping-test.js.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/web/common.sh

NODE_PATH=$node_modules node scripts/web/browser-test.js "$url" "$chromium" "$work"
NODE_PATH=$node_modules node scripts/web/keeping-test.js "$url" "$chromium" "$work"
