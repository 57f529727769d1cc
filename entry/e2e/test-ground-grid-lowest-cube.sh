# With cubes at y = -4 the ground grid lies on their floor, three cells below where it lies without them (the
# grid at y = -1 is grey, 57 and 103, at both points): on the line under the camera, up the middle of the window,
# the lower grid starts further down and is fainter. Aimed 30 degrees down past the cubes, the line meets that
# ground six units ahead, and a click places in the lowest cubes' layer.
source "$(dirname "$0")/common.sh"

opened='{"cubes": [[6,-4,2,255,0,0],[6,-4,3,0,0,255]]}'

start_display
start_editor "$opened"
wait_for_window
wait_for_first_frame
until_pixels $'0 0 0\n58 58 58' 511,340 511,500 || fail "the grid is not on the floor of the lowest cube: $pixels"

xdotool key Tab
wait_for_lines "Aim on" 1
# The press is taken in the poll that reads the pointer's move, so the camera has turned by its release.
xdotool mousemove --window "$window" 512 318
click_and_wait_for_scene
[ "$line" = "${opened%]\}},[6,-4,0,255,255,255]]}" ] || fail "aiming at the ground did not meet the grid's plane: $line"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
