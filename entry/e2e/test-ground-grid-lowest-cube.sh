# With cubes at y = -4 the ground grid lies on their floor, three cells below where it lies without them (the
# grid at y = -1 is grey, 57 and 103, at both points): on the line under the camera, up the middle of the window,
# the lower grid starts further down and is fainter.
source "$(dirname "$0")/common.sh"

start_display
start_editor '{"cubes": [[6,-4,0,255,0,0],[6,-4,3,0,0,255]]}'
wait_for_window
wait_for_first_frame
until_pixels $'0 0 0\n58 58 58' 511,340 511,500 || fail "the grid is not on the floor of the lowest cube: $pixels"
xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
