# With a scene file, an undo and a redo are saved to it like any change, and F12 puts the picture beside
# it, named after it.
source "$(dirname "$0")/common.sh"

start_display
mkdir "$work/art"
scene=$work/art/castle.json

start_editor "@art/castle.json"
wait_for_window
wait_for_first_frame

hold_mouse_button
wait_for_scene_lines 1
placed=$(scene_line 1)
wait_for_file "$scene" "$placed"

key_for_scene_line ctrl+z 2 '{"cubes": []}' "undo"
wait_for_file "$scene" '{"cubes": []}'
xdotool key ctrl+y
wait_for_scene_lines 3
wait_for_file "$scene" "$placed"

xdotool key F12
wait_for_lines "Picture saved to $work/art/castle-1.png" 1
[ -s "$work/art/castle-1.png" ] || fail "no picture beside the scene file"
[ ! -e "$work/voxmere-1.png" ] || fail "the picture went to the working folder"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
