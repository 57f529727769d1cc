#!/usr/bin/env bash
# Makes desktop/icons/voxmere.png, the 256 by 256 icon: the converter's picture of desktop/icons/voxmere.json,
# its middle square scaled down. Run from the project folder after a build: bash desktop/make-icon.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake --build "$build" --target voxmere-convert voxmere-square-icon
picture=$(mktemp --suffix=.png)
trap 'rm -f "$picture"' EXIT
LIBGL_ALWAYS_SOFTWARE=1 bash scripts/with-display.sh "$build/convert/voxmere-convert" desktop/icons/voxmere.json "$picture"
"$build/desktop/voxmere-square-icon" "$picture" desktop/icons/voxmere.png 256
