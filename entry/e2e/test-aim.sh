# Aiming with real input. The scene opens with a red cube 20 units ahead, on the camera's line of sight. Tab
# turns aim on and a click places a cube against the red cube's near face, without flying there. X removes
# the cube aimed at, the new one and then the red one, and undo gives the red one back. Tilted 30 degrees
# down the line meets the ground grid first, two units ahead, and a click places on it. Tab turns aim off
# and the cursor is six units ahead again.
source "$(dirname "$0")/common.sh"

opened='{"cubes": [[20,0,0,255,0,0]]}'

start_display
start_editor "$opened"
wait_for_window
wait_for_first_frame

xdotool key Tab
wait_for_lines "Aim on" 1
click_and_wait_for_scene
[ "$line" = '{"cubes": [[20,0,0,255,0,0],[19,0,0,255,255,255]]}' ] || fail "placing on the aimed face: $line"

key_for_scene_line x 2 "$opened" "x did not remove the cube aimed at"
key_for_scene_line x 3 '{"cubes": []}' "x did not remove the red cube behind it"
key_for_scene_line ctrl+z 4 "$opened" "undo did not give the red cube back"

# The press is taken in the poll that reads the pointer's move, so the camera has turned by its release.
xdotool mousemove --window "$window" 512 318
click_and_wait_for_scene
[ "$line" = '{"cubes": [[20,0,0,255,0,0],[1,-1,0,255,255,255]]}' ] || fail "placing on the ground: $line"

xdotool key Tab
wait_for_lines "Aim off" 1
click_and_wait_for_scene
[ "$line" = '{"cubes": [[20,0,0,255,0,0],[1,-1,0,255,255,255],[5,-3,0,255,255,255]]}' ] ||
    fail "without aim the cursor is not six units ahead: $line"
[ "$(grep -c '^serializedString:' "$output")" -eq 6 ] || fail "a change printed the scene more than once"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
