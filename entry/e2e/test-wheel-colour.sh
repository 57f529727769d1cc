# One wheel notch forward turns the cursor from white to yellow, and the next cube is yellow; a second notch
# gives cyan, and the cube placed after it is cyan.
source "$(dirname "$0")/common.sh"

start_display
start_editor
wait_for_window
wait_for_first_frame

xdotool click 4
wait_for_lines "Change color forward" 1
wait_for_frames 10
[ "$(count_lines "Change color forward")" -eq 1 ] || fail "one notch changed the colour more than once"
[ "$(count_lines "Change color backward")" -eq 0 ] || fail "the colour went backward"
hold_mouse_button
wait_for_scene_lines 1
[ "$(scene_line 1)" = '{"cubes": [[6,0,0,255,255,0]]}' ] || fail "yellow cube: $(scene_line 1)"

xdotool click 4
wait_for_lines "Change color forward" 2
hold_mouse_button
wait_for_scene_lines 2
[ "$(scene_line 2)" = '{"cubes": []}' ] || fail "removal with the cyan cursor: $(scene_line 2)"
hold_mouse_button
wait_for_scene_lines 3
[ "$(scene_line 3)" = '{"cubes": [[6,0,0,0,255,255]]}' ] || fail "cyan cube: $(scene_line 3)"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
