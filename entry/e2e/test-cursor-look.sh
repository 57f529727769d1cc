# The cursor shows what a click will do. Over the red cube loaded at the cursor's cell the cube stays in view
# and white corner marks stand round it; after the click removes it, the white cursor cube is back, framed dark
# along its edges so that it is not taken for a placed cube. A black cursor on the black background has light
# edges, and over a cube it is light corner marks round the cube.
# The cube fills window pixels 512-597 by 202-287; the marks' left arms run down x 501-506 from y 189, the
# black cursor's edges down x 507-513.
source "$(dirname "$0")/common.sh"

centre=555,245
left_mark=503,210
left_edge=510,245
top_middle=555,199

start_display
start_editor '{"cubes": [[6,0,0,255,0,0]]}'
wait_for_window
wait_for_first_frame

until_pixels $'230 0 0\n255 255 255\n0 0 0' $centre $left_mark $top_middle ||
    fail "over the red cube: $pixels"

hold_mouse_button
wait_for_scene_lines 1
[ "$(scene_line 1)" = '{"cubes": []}' ] || fail "the click did not remove the red cube: $(scene_line 1)"
until_pixels $'230 230 230\n0 0 0\n40 40 40' $centre $left_mark $left_edge || fail "white cursor on the free cell: $pixels"

xdotool click 5
wait_for_lines "Change color backward" 1
until_pixels $'0 0 0\n200 200 200\n200 200 200\n0 0 0' $centre $left_edge $top_middle $left_mark ||
    fail "black cursor on the free cell: $pixels"

hold_mouse_button
wait_for_scene_lines 2
[ "$(scene_line 2)" = '{"cubes": [[6,0,0,0,0,0]]}' ] || fail "the black cube was not placed: $(scene_line 2)"
until_pixels $'0 0 0\n200 200 200\n0 0 0' $centre $left_mark $left_edge ||
    fail "black cursor over the black cube: $pixels"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
