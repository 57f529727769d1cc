# The orbit view with real input. A scene file holds a row of cubes 20 units ahead. F2 frees the pointer; a click
# with the pointer over the cube at 20,0,2 places against its near face, not at the view's centre, a Ctrl click on
# the new cube removes it, and x the cube under the pointer. A right drag turns round the cube under the pointer
# (the distance to it stays), a middle drag and a Shift and right drag pan (the angles stay) and the wheel zooms
# toward the pivot; the keypad's 7 and Ctrl and 1 look from above and from the back. Quitting keeps the camera in
# the file's member of its own, beside the file's other members, and the file reopens in the orbit view there.
source "$(dirname "$0")/common.sh"

scene=$work/row.json
printf '%s\n' '{"cubes": [[20,0,0,255,0,0],[20,0,1,0,255,0],[20,0,2,0,0,255]], "title": "row"}' >"$scene"

start_display
start_editor "@$scene"
wait_for_window
wait_for_first_frame

xdotool key F2
wait_for_lines "Orbit view" 1

# The face of 20,0,2 is under the pixel 576,275 from the origin looking along +x.
xdotool mousemove --window "$window" 576 275
click_and_wait_for_scene
[ "$line" = '{"cubes": [[20,0,0,255,0,0],[20,0,1,0,255,0],[20,0,2,0,0,255],[19,0,2,255,255,255]]}' ] ||
    fail "a click did not place against the face under the pointer: $line"

lines=$(grep -c '^serializedString:' "$output")
xdotool keydown Control_L
click_and_wait_for_scene
xdotool keyup Control_L
[ "$line" = '{"cubes": [[20,0,0,255,0,0],[20,0,1,0,255,0],[20,0,2,0,0,255]]}' ] ||
    fail "a Ctrl click did not remove the cube under the pointer: $line"

# x acts on the cube under the pointer too (the view's centre shows the red one); undo brings it back.
key_for_scene_line x 3 '{"cubes": [[20,0,0,255,0,0],[20,0,1,0,255,0]]}' "x did not remove the cube under the pointer"
key_for_scene_line ctrl+z 4 '{"cubes": [[20,0,0,255,0,0],[20,0,1,0,255,0],[20,0,2,0,0,255]]}' "undo after x"

# camera_line : the last camera line, as "x y z yaw pitch"
camera_line() {
    grep '^Camera at ' "$output" | tail -n 1 | sed 's/^Camera at //; s/, yaw / /; s/, pitch / /; s/,/ /g'
}
# distance_to X Y Z : the last camera line's distance to the point
distance_to() {
    camera_line | awk -v x="$1" -v y="$2" -v z="$3" '{ printf "%.2f", sqrt(($1-x)^2 + ($2-y)^2 + ($3-z)^2) }'
}
# drag BUTTON DX DY : a drag from the window centre, the press seen before the pointer moves, and the move
# before the release
drag() {
    local turns moves
    turns=$(grep -c ' round ' "$output" || true)
    moves=$(grep -c '^Camera at ' "$output" || true)
    xdotool mousemove --window "$window" 512 288 mousedown "$1"
    wait_for_lines_matching ' round ' $((turns + 1))
    xdotool mousemove_relative -- "$2" "$3"
    wait_for_lines_matching '^Camera at ' $((moves + 1))
    xdotool mouseup "$1"
}
wait_for_lines_matching() {
    local deadline=$((SECONDS + wait_limit))
    until [ "$(grep -c -- "$1" "$output" || true)" -ge "$2" ]; do
        [ $SECONDS -lt $deadline ] || fail "no line matching '$1' (wanted $2)"
        sleep 0.05
    done
}

pivot="20.50 0.50 0.50"
before=$(awk 'BEGIN { printf "%.2f", sqrt(20.5^2 + 0.5^2 + 0.5^2) }')
drag 3 100 0
grep -qxF "Turn round 20.50,0.50,0.50" "$output" || fail "the turn's pivot is not the cube under the pointer"
read -r x y z yaw pitch <<<"$(camera_line)"
[ "$yaw" != "-90.0" ] || fail "a right drag did not turn the view"
awk -v a="$(distance_to $pivot)" -v b="$before" 'BEGIN { exit !(a - b < 0.02 && b - a < 0.02) }' ||
    fail "the turn changed the distance to the pivot: $(distance_to $pivot), not $before"

turned=$(camera_line)
drag 2 0 50
read -r x y z yaw2 pitch2 <<<"$(camera_line)"
[ "$yaw2 $pitch2" = "$yaw $pitch" ] || fail "a middle drag turned the view: $yaw2 $pitch2"
[ "$(camera_line)" != "$turned" ] || fail "a middle drag did not pan"
panned=$(camera_line)
xdotool keydown Shift_L
drag 3 -40 0
xdotool keyup Shift_L
read -r x y z yaw2 pitch2 <<<"$(camera_line)"
[ "$yaw2 $pitch2" = "$yaw $pitch" ] || fail "a Shift and right drag turned the view: $yaw2 $pitch2"
[ "$(camera_line)" != "$panned" ] && [ "$(grep -c '^Pan round ' "$output")" -eq 2 ] ||
    fail "a Shift and right drag did not pan"

moves=$(grep -c '^Camera at ' "$output")
panned=$(camera_line)
xdotool click 4
wait_for_lines_matching '^Camera at ' $((moves + 1))
[ "$(camera_line)" != "$panned" ] || fail "the wheel did not zoom"
[ "$(count_lines "Change color forward")" -eq 0 ] || fail "the wheel changed the colour in the orbit view"

# key_for_camera KEY : the key, and the camera line it gives
key_for_camera() {
    local moves
    moves=$(grep -c '^Camera at ' "$output")
    xdotool key "$1"
    wait_for_lines_matching '^Camera at ' $((moves + 1))
}
# The row seen from above, whole: its middle (20.5,0.5,1.5) straight below.
key_for_camera KP_7
read -r x y z yaw pitch <<<"$(camera_line)"
[ "$pitch" = "89.0" ] || fail "keypad 7 did not look down: $(camera_line)"
awk -v x="$x" -v z="$z" -v y="$y" 'BEGIN { exit !(x > 20 && x < 21 && z > 1 && z < 2 && y > 3) }' ||
    fail "keypad 7 did not look down on the row: $(camera_line)"
key_for_camera ctrl+KP_1
read -r x y z yaw pitch <<<"$(camera_line)"
[ "$yaw $pitch" = "90.0 0.0" ] || fail "Ctrl and keypad 1 did not look from the back: $(camera_line)"
awk -v x="$x" 'BEGIN { exit !(x > 21) }' || fail "Ctrl and keypad 1 did not look from behind the row: $(camera_line)"

kept=$(camera_line)
xdotool key Escape
wait_for_editor_exit
expect_status 10
grep -q '"title": "row"' "$scene" || fail "the file lost its other member: $(cat "$scene")"
grep -q '"camera": {"direction":\[.*\],"position":\[.*\],"view":"orbit"}' "$scene" ||
    fail "the camera was not kept in the file: $(cat "$scene")"

# Reopened in the orbit view where it was left; back in the fly view the camera stays there, the pointer held
# again (frames are counted by it), and the file keeps the fly view at the same place.
start_editor "@$scene"
wait_for_window
wait_for_lines "Orbit view" 1
wait_for_lines_matching '^Camera at ' 1
[ "$(camera_line)" = "$kept" ] || fail "the file reopened with the camera at $(camera_line), not $kept"
xdotool key F2
wait_for_lines "Fly view" 1
wait_for_frames 2
xdotool key Escape
wait_for_editor_exit
expect_status 10
python3 - "$scene" $kept <<'CHECK' || fail "back in the fly view the camera did not stay where the orbit left it: $(cat "$scene")"
import json, sys
camera = json.load(open(sys.argv[1]))["camera"]
kept = [float(value) for value in sys.argv[2:5]]
sys.exit(camera["view"] != "fly" or any(abs(a - b) > 0.01 for a, b in zip(camera["position"], kept)))
CHECK
echo "PASS"
