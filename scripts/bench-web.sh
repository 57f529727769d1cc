#!/usr/bin/env bash
# The browser build's frame figures in headless Chromium (SwiftShader's WebGL) on the 16 by 16 by 16 block of
# scripts/bench.sh: the time the page's frame callback is busy, and the frame period, while the view turns by a
# hair each frame. bash scripts/bench-web.sh [frames, default 300]
set -euo pipefail
cd "$(dirname "$0")/.."
frames=${1:-300}
source scripts/web/common.sh

awk -v side=16 -f scripts/bench/block.awk >"$work/block16.json"
echo "4,096-cube block:"
NODE_PATH=$node_modules node scripts/web/frame-times.js "$url" "$chromium" "$work/block16.json" "$frames"
