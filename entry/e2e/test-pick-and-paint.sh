# Picking and painting with real keys, on a scene file holding a brown cube 20 units ahead whose colour is
# in no palette. Aiming at it, P takes its colour; without aim a click places a brown cube in the cursor
# cell. A wheel notch goes on from the palette colour current before the pick (cyan, after two notches) to
# green, and R paints the cube in the cursor cell green, in its place in the scene's order. Aiming again the
# new cube is the first on the line of sight: 7 and R paint it blue; undo gives the green back, and 9 and R
# the brown. The file holds every bit of the brown at the end.
source "$(dirname "$0")/common.sh"

opened='{"cubes": [[20,0,0,139,69,19]]}'
brown='{"cubes": [[20,0,0,139,69,19],[6,0,0,139,69,19]]}'
green='{"cubes": [[20,0,0,139,69,19],[6,0,0,0,255,0]]}'
blue='{"cubes": [[20,0,0,139,69,19],[6,0,0,0,0,255]]}'

start_display
echo "$opened" >"$work/scene.json"
start_editor "@scene.json"
wait_for_window
wait_for_first_frame

xdotool click 4
wait_for_lines "Change color forward" 1
xdotool click 4
wait_for_lines "Change color forward" 2
xdotool key Tab
wait_for_lines "Aim on" 1
xdotool key p
wait_for_lines "Picked color #8B4513" 1
xdotool key Tab
wait_for_lines "Aim off" 1
click_and_wait_for_scene
[ "$line" = "$brown" ] || fail "a cube of the picked colour: $line"

xdotool click 4
wait_for_lines "Change color forward" 3
key_for_scene_line r 2 "$green" "the wheel after a pick, then painting"

xdotool key Tab
wait_for_lines "Aim on" 2
xdotool key 7
wait_for_lines "Selected color 7" 1
key_for_scene_line r 3 "$blue" "painting the cube aimed at"
key_for_scene_line ctrl+z 4 "$green" "undoing the paint"
xdotool key 9
wait_for_lines "Selected color 9" 1
key_for_scene_line r 5 "$brown" "painting with the picked colour again"
wait_for_file "$work/scene.json" "$brown"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
