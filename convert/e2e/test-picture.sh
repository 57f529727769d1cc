# A scene turns into a picture: one red cube seen whole and shaded in the middle of the frame, on black, and an empty
# scene all black. Without an X display the converter says so and writes nothing.
set -euo pipefail
convert=$1
pngcolours=$2

source "$(dirname "$0")/common.sh"

echo '{"cubes": [[3,-2,7,200,30,90]]}' >"$work/one.json"
echo '{"cubes": []}' >"$work/empty.json"

status=0
env -u DISPLAY "$convert" "$work/one.json" "$work/none.png" >/dev/null 2>"$work/no-display.txt" || status=$?
[ "$status" = 1 ] || fail "without a display the status is $status, not 1"
grep -qx 'voxmere-convert: No display: set DISPLAY to an X display (for example one made by Xvfb)' \
    "$work/no-display.txt" || fail "without a display: $(cat "$work/no-display.txt")"
[ ! -e "$work/none.png" ] || fail "without a display a picture was written"

start_virtual_display 1280x720

"$convert" "$work/one.json" "$work/one.png" >"$work/out.txt" 2>"$work/errors.txt" ||
    fail "one cube: $(cat "$work/errors.txt")"
grep -qx "Wrote $work/one.png: 1 cubes, 1024 by 576 pixels" "$work/out.txt" || fail "one cube: $(cat "$work/out.txt")"
# The three faces seen and the corners; the cube is shaded as the editor shades it: its top in its own
# colour, the side facing +z at 0.8 of it, the side facing +x at 0.75.
[ "$("$pngcolours" "$work/one.png" 512,200 420,340 600,340 0,0 1023,575)" = \
    $'1024 576\n200 30 90\n160 24 72\n150 22 67\n0 0 0\n0 0 0' ] ||
    fail "one cube: $("$pngcolours" "$work/one.png" 512,200 420,340 600,340 0,0 1023,575)"

# The extension names the picture in any case.
"$convert" "$work/one.json" "$work/ONE.PNG" >/dev/null 2>"$work/errors.txt" || fail "ONE.PNG: $(cat "$work/errors.txt")"
cmp -s "$work/one.png" "$work/ONE.PNG" || fail "ONE.PNG differs from one.png"

"$convert" "$work/empty.json" "$work/empty.png" >/dev/null 2>"$work/errors.txt" || fail "empty: $(cat "$work/errors.txt")"
[ "$("$pngcolours" "$work/empty.png" 512,288 0,0)" = $'1024 576\n0 0 0\n0 0 0' ] ||
    fail "empty: $("$pngcolours" "$work/empty.png" 512,288 0,0)"
echo "PASS"
