# With cubes at y = -4 the ground grid lies on their floor, three cells below where it lies without them: on the
# line under the camera, up the middle of the window, the grid starts lower down and is fainter there. G hides it.
source "$(dirname "$0")/common.sh"

# Above where the lower grid begins, and on it; the grid at y = -1 is grey at both (57 and 103).
above=511,340
on=511,500

start_display
start_editor '{"cubes": [[6,-4,0,255,0,0],[6,-4,3,0,0,255]]}'
wait_for_window
wait_for_first_frame

until_pixels $'0 0 0\n58 58 58' $above $on || fail "the grid is not on the floor of the lowest cube: $pixels"
xdotool key g
until_pixels $'0 0 0\n0 0 0' $above $on || fail "after G the grid is still there: $pixels"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
