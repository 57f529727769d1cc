#!/usr/bin/env bash
# Makes the self-check's reference image, entry/data/com.voxmere.screenshots.perfect.graphics: the program's
# own screenshot of the first frame of the self-check scene (the empty scene with the yellow cursor), drawn
# under a virtual X server with Mesa's software OpenGL, where the tests run. Check the new image before you
# commit it: VoxmereEntryTests checks it against the scene's geometry.
# Usage: scripts/make-reference-image.sh [build dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath -m "${1:-build}")
reference=$PWD/entry/data/com.voxmere.screenshots.perfect.graphics

cmake -S . -B "$build" >/dev/null
cmake --build "$build" --target voxmere-capture-first-frame -j "$(nproc)"

export SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && timeout -k 5 120 xvfb-run -a -s "-screen 0 1024x576x24 +extension GLX +render -noreset" \
    "$build/entry/voxmere-capture-first-frame" "$work/frame.png" >"$work/output" 2>&1) || {
    cat "$work/output"
    exit 1
}
mv "$work/frame.png" "$reference"
echo "Wrote $reference"

# The build copies the reference next to the program once it knows the file.
cmake -S . -B "$build" >/dev/null
