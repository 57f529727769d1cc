#!/usr/bin/env bash
# Times voxmere-convert on a 64 by 64 by 64 block (262,144 cubes; colours cycling through eight, then one), beside
# goxel's own export of the same .vox to OBJ:
#   scripts/bench-convert.sh [build folder, default build] [runs, default 3]
# Prints the best wall time of each conversion. goxel needs an X display: the script runs itself under
# scripts/with-display.sh when there is none, so that the server's start is not timed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  exec bash scripts/with-display.sh bash "$0" "$@"
fi
build=${1:-build}
runs=${2:-3}
convert=$PWD/$build/convert/voxmere-convert
[ -x "$convert" ] || { echo "no $convert: build first (scripts/build.sh $build)"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# block NAME CYCLING: the block as scene text and as .vox, in colours cycling along the diagonals or in one
block() {
  awk -v cycling="$2" 'BEGIN { printf "{\"cubes\": ["; n = 0
      split("255,255,255 255,255,0 0,255,255 0,255,0 255,0,255 255,0,0 0,0,255 0,0,0", palette, " ")
      for (x = 0; x < 64; x++) for (y = 0; y < 64; y++) for (z = 0; z < 64; z++)
          printf "%s[%d,%d,%d,%s]", (n++ ? "," : ""), x, y, z, palette[cycling ? (x + y + z) % 8 + 1 : 6]
      print "]}" }' >"$work/$1.json"
  "$convert" "$work/$1.json" "$work/$1.vox" >/dev/null
}

# best_of NAME COMMAND...: the shortest wall time of the runs, in seconds
best_of() {
  local name=$1 best=""
  shift
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s.%N)
    "$@" >"$work/log.txt" 2>&1 || { echo "$name failed: $(tail -3 "$work/log.txt")"; exit 1; }
    end=$(date +%s.%N)
    best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { t = e - s; print (b == "" || t < b) ? t : b }')
  done
  printf '%-34s %6.3f s\n' "$name" "$best"
}

triangles() { awk '/^f / { t += NF - 3 } END { print t }' "$1"; }

for kind in cycling one-colour; do
  block "$kind" "$([ "$kind" = cycling ] && echo 1 || echo 0)"
  echo "262,144 cubes, $kind, best of $runs runs:"
  best_of "voxmere-convert block.vox .obj" "$convert" "$work/$kind.vox" "$work/ours.obj"
  best_of "voxmere-convert block.vox .glb" "$convert" "$work/$kind.vox" "$work/ours.glb"
  best_of "voxmere-convert block.vox .json" "$convert" "$work/$kind.vox" "$work/ours.json"
  best_of "voxmere-convert block.json .vox" "$convert" "$work/$kind.json" "$work/ours.vox"
  if command -v goxel >/dev/null; then
    best_of "goxel block.vox -e .obj" goxel "$work/$kind.vox" -e "$work/goxel.obj"
  fi
  echo "triangles: ours $(triangles "$work/ours.obj")$(command -v goxel >/dev/null && echo ", goxel's $(triangles "$work/goxel.obj")")"
done
