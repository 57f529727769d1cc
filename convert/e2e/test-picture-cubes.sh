# A PNG picture made here byte by byte becomes cubes, one a pixel at least half opaque, upright from the bottom
# left, as deep as --depth asks, through .vox as through the scene text; a picture too large is refused before
# it is decoded; --slices writes every layer along y under the one below it.
set -euo pipefail
convert=$1
pngcolours=$2
source "$(dirname "$0")/common.sh"

# png FILE WIDTH HEIGHT R,G,B,A...: an 8-bit RGBA picture, rows from the top; no pixels writes only the header
png() {
    python3 - "$@" <<'PYTHON'
import struct, sys, zlib
path, width, height = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
pixels = [bytes(int(v) for v in p.split(",")) for p in sys.argv[4:]]
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
if pixels:
    rows = b"".join(b"\0" + b"".join(pixels[y * width:(y + 1) * width]) for y in range(height))
    data += chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b"")
open(path, "wb").write(data)
PYTHON
}

# Top row: opaque red, green at alpha 127, blue at 128; bottom row: clear, grey at 200, white.
png "$work/figure.png" 3 2 255,0,0,255 0,255,0,127 0,0,255,128 9,9,9,0 90,90,90,200 255,255,255,255
"$convert" "$work/figure.png" "$work/flat.json" >"$work/out.txt" || fail "figure.png: $(cat "$work/out.txt")"
grep -qx "Wrote $work/flat.json: 4 cubes" "$work/out.txt" || fail "figure.png: $(cat "$work/out.txt")"
[ "$(cat "$work/flat.json")" = '{"cubes": [[0,1,0,255,0,0],[2,1,0,0,0,255],[1,0,0,90,90,90],[2,0,0,255,255,255]]}' ] ||
    fail "figure.png reads to $(cat "$work/flat.json")"

"$convert" "$work/figure.png" "$work/deep.vox" --depth 2 >/dev/null || fail "figure.png --depth 2 to .vox"
"$convert" "$work/deep.vox" "$work/deep.json" >/dev/null
# .vox keeps the figure where its cells are, so compare the cells moved to start at 0 and sorted.
cells() { grep -o '\[-\?[0-9]*,-\?[0-9]*,-\?[0-9]*,[0-9]*,[0-9]*,[0-9]*\]' "$1" | tr -d '[]' | sort; }
expected='0,1,-1,255,0,0
0,1,0,255,0,0
1,0,-1,90,90,90
1,0,0,90,90,90
2,0,-1,255,255,255
2,0,0,255,255,255
2,1,-1,0,0,255
2,1,0,0,0,255'
[ "$(cells "$work/deep.json")" = "$expected" ] || fail "figure.png two deep through .vox: $(cells "$work/deep.json")"

echo precious >"$work/kept.json"
png "$work/wide.png" 4097 1
status=0
"$convert" "$work/wide.png" "$work/kept.json" >/dev/null 2>"$work/errors.txt" || status=$?
[ "$status" -eq 1 ] || fail "a picture 4097 wide: exit status $status"
grep -qx "voxmere-convert: cannot read $work/wide.png: it cannot be a scene (the picture is 4097 by 1 pixels, and a picture to read has at most 4096 by 4096)" \
    "$work/errors.txt" || fail "a picture 4097 wide: $(cat "$work/errors.txt")"
[ "$(cat "$work/kept.json")" = precious ] || fail "a refused picture changed the output"

# Two layers along y of 2 by 2 cells: 2 by 4 pixels, y = 0 on top, the row of greater z above the other.
echo '{"cubes": [[0,0,0,255,0,0],[1,0,1,0,255,0],[1,1,0,0,0,255],[0,1,1,250,250,250]]}' >"$work/layers.json"
"$convert" "$work/layers.json" "$work/slices.png" --slices >"$work/out.txt" || fail "slices: $(cat "$work/out.txt")"
grep -qx "Wrote $work/slices.png: 4 cubes, 2 layers of 2 by 2 pixels" "$work/out.txt" || fail "slices: $(cat "$work/out.txt")"
[ "$("$pngcolours" "$work/slices.png" 1,0 0,1 0,2 1,3)" = $'2 4\n0 255 0\n255 0 0\n250 250 250\n0 0 255' ] ||
    fail "slices: $("$pngcolours" "$work/slices.png" 1,0 0,1 0,2 1,3)"
# Read back as a picture, the sheet's top row is the highest: the first layer's row of z = 1 at y = 3.
"$convert" "$work/slices.png" "$work/back.json" >/dev/null
[ "$(cells "$work/back.json")" = $'0,1,0,250,250,250\n0,2,0,255,0,0\n1,0,0,0,0,255\n1,3,0,0,255,0' ] ||
    fail "slices read back: $(cells "$work/back.json")"
echo "PASS"
