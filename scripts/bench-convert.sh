#!/usr/bin/env bash
# Times voxmere-convert beside goxel's own export of the same .vox, on a 64 by 64 by 64 block (262,144 cubes;
# colours cycling through eight, then one) and on a generated terrain of 851,994 cubes in 92 colours:
#   scripts/bench-convert.sh [build folder, default build] [runs, default 3] [second build folder]
# Prints the best wall time of each conversion and its time a cube. With a second build folder (another
# commit's, say) its converter is timed in the same run, in a column of its own. goxel writes no scene text,
# so its nearest, the voxel list (.txt), stands beside our .json. goxel needs an X display: the script runs
# itself under scripts/with-display.sh when there is none, so that the server's start is not timed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
  exec bash scripts/with-display.sh bash "$0" "$@"
fi
build=${1:-build}
runs=${2:-3}
case $build in /*) ;; *) build=$PWD/$build ;; esac
convert=$build/convert/voxmere-convert
[ -x "$convert" ] || { echo "no $convert: build first (scripts/build.sh $build)"; exit 1; }
other=""
if [ -n "${3:-}" ]; then
  other=$(cd "$3" && pwd)/convert/voxmere-convert
  [ -x "$other" ] || { echo "no $other: build it first"; exit 1; }
fi
goxel=$(command -v goxel || true)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# block NAME CYCLING: the block as scene text, in colours cycling along the diagonals or in one
block() {
  awk -v cycling="$2" 'BEGIN { printf "{\"cubes\": ["; n = 0
      split("255,255,255 255,255,0 0,255,255 0,255,0 255,0,255 255,0,0 0,0,255 0,0,0", palette, " ")
      for (x = 0; x < 64; x++) for (y = 0; y < 64; y++) for (z = 0; z < 64; z++)
          printf "%s[%d,%d,%d,%s]", (n++ ? "," : ""), x, y, z, palette[cycling ? (x + y + z) % 8 + 1 : 6]
      print "]}" }' >"$work/$1.json"
}

# terrain NAME: 256 by 256 columns of cubes, their heights from integer value noise over a 16-cell lattice
# (the same on every machine), grass on top, soil under it and stone in bands of two layers below
terrain() {
  awk 'function hash(a, b, c) { return ((a * 7919 + b * 104729 + c * 15485863) % 65521) * 48271 % 65521 }
    function lattice(i, j) { return 4 + hash(i, j, 1) % 18 }
    BEGIN { printf "{\"cubes\": ["; n = 0
      for (x = 0; x < 256; x++) for (z = 0; z < 256; z++) {
        i = int(x / 16); j = int(z / 16); u = x % 16; v = z % 16
        h = int(((16 - u) * (16 - v) * lattice(i, j) + u * (16 - v) * lattice(i + 1, j) \
                 + (16 - u) * v * lattice(i, j + 1) + u * v * lattice(i + 1, j + 1)) / 256) + hash(x, z, 2) % 3
        tint = hash(i, j, 3) % 6
        for (y = 0; y < h; y++) {
          if (y == h - 1) c = tint * 4 + hash(x, z, 4) % 4
          else if (y > h - 4) c = 24 + tint * 3 + hash(x, y, z) % 3
          else c = 42 + int(y / 2) * 5 + hash(x + y, z, 5) % 5
          printf "%s[%d,%d,%d,%d,%d,%d]", (n++ ? "," : ""), x, y, z, (c * 37) % 256, (c * 91 + 40) % 256, (c * 53 + 90) % 256
        }
      }
      print "]}" }' >"$work/$1.json"
}

# best_of COMMAND...: the shortest wall time of the runs, in seconds
best_of() {
  local best=""
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s.%N)
    "$@" >"$work/log.txt" 2>&1 || { echo "$* failed: $(tail -3 "$work/log.txt")" >&2; exit 1; }
    end=$(date +%s.%N)
    best=$(awk -v s="$start" -v e="$end" -v b="$best" 'BEGIN { t = e - s; print (b == "" || t < b) ? t : b }')
  done
  echo "$best"
}

# cell SECONDS CUBES: "1.234 s (1.45 µs)"
cell() { awk -v t="$1" -v n="$2" 'BEGIN { printf "%7.3f s (%4.2f µs)", t, t / n * 1e6 }'; }

triangles() { awk '/^f / { t += NF - 3 } END { print t }' "$1"; }

# row LABEL INPUT OUTPUT-EXTENSION GOXEL-EXTENSION CUBES
row() {
  local ours theirs line
  ours=$(best_of "$convert" "$2" "$work/ours$3")
  line=$(printf '%-22s %s' "$1" "$(cell "$ours" "$5")")
  if [ -n "$other" ]; then
    line+=$(printf '   %s' "$(cell "$(best_of "$other" "$2" "$work/other$3")" "$5")")
  fi
  if [ -n "$goxel" ] && [ -n "$4" ]; then
    theirs=$(best_of goxel "$2" -e "$work/goxel$4")
    line+=$(printf '   %s   %5.2f×' "$(cell "$theirs" "$5")" "$(awk -v a="$ours" -v b="$theirs" 'BEGIN { print a / b }')")
  fi
  echo "$line"
}

printf '%-22s %-22s' "best of $runs runs" "voxmere-convert"
[ -z "$other" ] || printf '   %-22s' "$3"
[ -z "$goxel" ] || printf '   %-22s   %s' "goxel" "ours/goxel"
echo
for kind in cycling one-colour terrain; do
  case $kind in
    cycling) block "$kind" 1 ;;
    one-colour) block "$kind" 0 ;;
    terrain) terrain "$kind" ;;
  esac
  "$convert" "$work/$kind.json" "$work/$kind.vox" >/dev/null
  cubes=$(grep -o '\],\[' "$work/$kind.json" | wc -l)
  cubes=$((cubes + 1))
  echo "$kind, $cubes cubes:"
  row ".vox to .json (.txt)" "$work/$kind.vox" .json .txt "$cubes"
  row ".vox to .vox" "$work/$kind.vox" .vox .vox "$cubes"
  row ".vox to .obj" "$work/$kind.vox" .obj .obj "$cubes"
  row ".vox to .glb" "$work/$kind.vox" .glb "" "$cubes"
  row ".json to .vox" "$work/$kind.json" .vox "" "$cubes"
  "$convert" "$work/$kind.vox" "$work/ours.obj" >/dev/null
  echo "  triangles: ours $(triangles "$work/ours.obj")$([ -z "$goxel" ] || echo ", goxel's $(triangles "$work/goxel.obj")")"
done
