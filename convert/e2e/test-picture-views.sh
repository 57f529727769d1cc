# A picture from each side and at any size: a lone cube's face seen from each view in the middle of the frame,
# shaded by the way it faces; a flat 16 by 16 wall in one colour with no pixel of another inside its outline (no
# seam or crack between its cubes); a floor darker beside a cube standing on it than far from it, unless the
# corners' shading is turned off.
set -euo pipefail
convert=$1
pngcolours=$2

source "$(dirname "$0")/common.sh"

echo '{"cubes": [[3,-2,7,200,30,90]]}' >"$work/one.json"
{
    printf '{"cubes": [[0,0,0,40,160,220]'
    for y in $(seq 0 15); do for z in $(seq 0 15); do [ "$y$z" = 00 ] || printf ',[0,%d,%d,40,160,220]' "$y" "$z"; done; done
    printf ']}\n'
} >"$work/wall.json"
{
    printf '{"cubes": [[8,1,8,200,30,90]'
    for x in $(seq 0 15); do for z in $(seq 0 15); do printf ',[%d,0,%d,200,200,200]' "$x" "$z"; done; done
    printf ']}\n'
} >"$work/floor.json"

start_virtual_display 1280x720

picture() {
    local name=$1
    shift
    "$convert" "$@" >"$work/out.txt" 2>"$work/errors.txt" || fail "$name: $(cat "$work/errors.txt")"
}

# Options, the size written, and the colour in the middle of the frame: -x, +x, -z, +z sides and the top.
while IFS='|' read -r name options size middle; do
    # shellcheck disable=SC2086
    picture "$name" "$work/one.json" "$work/view.png" $options
    grep -qx "Wrote $work/view.png: 1 cubes, $size pixels" "$work/out.txt" || fail "$name: $(cat "$work/out.txt")"
    width=${size%% by *}
    height=${size##* by }
    [ "$("$pngcolours" "$work/view.png" "$((width / 2)),$((height / 2))" 0,0)" = $"$width $height"$'\n'"$middle"$'\n0 0 0' ] ||
        fail "$name: $("$pngcolours" "$work/view.png" "$((width / 2)),$((height / 2))" 0,0)"
done <<'CASES'
front|--view front|1024 by 576|180 27 81
back|--view back|1024 by 576|150 22 67
left|--view left|1024 by 576|140 21 63
right, upright|--view right --size 320x640|320 by 640|160 24 72
top, smallest|--size 16x16 --view top|16 by 16|200 30 90
CASES

# The corner view is the default.
picture "iso" "$work/one.json" "$work/iso.png" --view iso
picture "default" "$work/one.json" "$work/default.png"
cmp -s "$work/iso.png" "$work/default.png" || fail "--view iso differs from the default view"

picture "wall" "$work/wall.json" "$work/wall.png" --view front --size 1920x1080
# The -x sides at 90 % of the wall's colour fill a square of about 600 pixels, none of another colour within.
read -r left top right bottom differing < <("$pngcolours" "$work/wall.png" --within 36,144,198 | tail -1)
[ $((right - left)) -gt 500 ] && [ $((bottom - top)) -gt 500 ] || fail "wall: only $left,$top to $right,$bottom"
[ "$differing" = 0 ] || fail "wall: $differing pixels within $left,$top to $right,$bottom differ from the wall"

# Seen from above, the floor's top just beside the standing cube (its +z side, 20 pixels a cell) and far from it.
picture "floor" "$work/floor.json" "$work/floor.png" --view top
read -r beside far < <("$pngcolours" "$work/floor.png" 536,277 400,400 | tail -2 | cut -d' ' -f1 | paste -sd' ')
[ "$far" = 200 ] || fail "floor: far from the cube the floor is $far, not 200"
[ "$beside" -lt 180 ] || fail "floor: beside the cube the floor is $beside, no darker than $far far from it"
VOXMERE_AO=off picture "floor, corners unshaded" "$work/floor.json" "$work/flat.png" --view top
[ "$("$pngcolours" "$work/flat.png" 536,277 400,400)" = $'1024 576\n200 200 200\n200 200 200' ] ||
    fail "floor, corners unshaded: $("$pngcolours" "$work/flat.png" 536,277 400,400)"
echo "PASS"
