# The ground grid lies one cell below the starting camera, on the floor of the red cube loaded at (6, -1, 0),
# and the cube hides the lines behind it. The line under the camera runs up the middle of the window, below
# the cube and above the palette strip. G hides the grid and shows it again; the cube stays.
source "$(dirname "$0")/common.sh"

cube=555,330
line=511,520

start_display
start_editor '{"cubes": [[6,-1,0,255,0,0]]}'
wait_for_window
wait_for_first_frame

until_pixels $'230 0 0\n104 104 104' $cube $line || fail "grid and cube: $pixels"
xdotool key g
until_pixels $'230 0 0\n0 0 0' $cube $line || fail "after G the grid is still there: $pixels"
xdotool key g
until_pixels $'230 0 0\n104 104 104' $cube $line || fail "a second G did not bring the grid back: $pixels"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
