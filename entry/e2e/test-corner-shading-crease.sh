# Corners are shaded where cubes meet: on a grey floor one cell below the camera's layer, with a red cube standing on
# it ahead, the floor's top face right in front of the cube is darker than the same floor at the same height in the
# window far to the left of it, which nothing stands near. With VOXMERE_AO=off the two are alike.
source "$(dirname "$0")/common.sh"

crease=555,377
far=150,377

floor=""
for x in $(seq 1 10); do
    for z in $(seq -8 8); do
        floor+="${floor:+,}[$x,-2,$z,200,200,200]"
    done
done
scene="{\"cubes\": [$floor,[6,-1,0,255,0,0]]}"

start_display
start_editor "$scene"
wait_for_window
wait_for_first_frame
until_pixels $'200 200 200' $far || fail "the floor far from the cube is not its own grey: $pixels"
read -r red _ <<<"$("$xprobe" pixels "$window" $crease)"
[ "$red" -lt 190 ] || fail "the floor in front of the cube is not darkened: $red"
xdotool key Escape
wait_for_editor_exit
expect_status 10

VOXMERE_AO=off start_editor "$scene"
wait_for_window
wait_for_first_frame
until_pixels $'200 200 200\n200 200 200' $far $crease || fail "with the shading off the floor differs: $pixels"
xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
