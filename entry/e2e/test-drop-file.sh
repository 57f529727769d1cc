# A file dropped on the window through XDND, as a file manager drops it, opens as the scene file: the scene
# left is saved to its own file, the dropped file's scene is drawn and the next change is saved to it. A folder
# dropped is refused and the scene stays, and so does a file that cannot be a scene, without a word of a
# sibling for it. The scene left has a red cube just above the cursor, at a place of its own on screen
# (columns 512-598, rows 116-202), which the dropped scene leaves empty.
source "$(dirname "$0")/common.sh"

start_display
castle=$work/castle.json
figure="$work/my figure.json"
echo '{"cubes": [[6,1,0,255,0,0]]}' >"$castle"
echo '{"cubes": [[40,2,3,0,255,0]]}' >"$figure"

start_editor "@castle.json"
wait_for_window
wait_for_first_frame
hold_mouse_button
wait_for_scene_lines 1
until_pixels "230 0 0" 555,159 || fail "the red cube is not drawn: $pixels"
[ "$(scene_line 1)" = '{"cubes": [[6,1,0,255,0,0],[6,0,0,255,255,255]]}' ] || fail "first click: $(scene_line 1)"

timeout "$wait_limit" "$xprobe" drop "$window" "$figure" || fail "the window did not take the file"
wait_for_lines "Opened $figure" 1
until_pixels "0 0 0" 555,159 || fail "the scene left is still drawn: $pixels"
wait_for_file "$castle" '{"cubes": [[6,1,0,255,0,0],[6,0,0,255,255,255]]}'

hold_mouse_button
wait_for_scene_lines 2
line=$(scene_line 2)
[ "$line" = '{"cubes": [[40,2,3,0,255,0],[6,0,0,255,255,255]]}' ] || fail "click in the dropped scene: $line"
wait_for_file "$figure" "$line"

timeout "$wait_limit" "$xprobe" drop "$window" "$work" || fail "the window did not take the folder"
wait_for_error_lines "Cannot open $work: not a file" 1
# A file that cannot be a scene of its format is refused before it is read, and kept.
printf 'RIFF\0\0\0\0WAVE' >"$work/sound.vox"
cp "$work/sound.vox" "$work/sound-before.vox"
timeout "$wait_limit" "$xprobe" drop "$window" "$work/sound.vox" || fail "the window did not take sound.vox"
wait_for_error_lines "Cannot open $work/sound.vox: no scene in it" 1
# It is looked at before the scene is let go, so no sibling is named for it.
! grep -qF "sound.recovered.vox" "$output" || fail "a sibling was named for the refused file"
hold_mouse_button
wait_for_scene_lines 3
[ "$(scene_line 3)" = '{"cubes": [[40,2,3,0,255,0]]}' ] || fail "click after the refused drop: $(scene_line 3)"
wait_for_file "$figure" '{"cubes": [[40,2,3,0,255,0]]}'

xdotool key Escape
wait_for_editor_exit
expect_status 10
[ "$(cat "$castle")" = '{"cubes": [[6,1,0,255,0,0],[6,0,0,255,255,255]]}' ] || fail "castle.json: $(cat "$castle")"
cmp -s "$work/sound.vox" "$work/sound-before.vox" || fail "sound.vox was changed"
[ ! -e "$work/sound.recovered.vox" ] || fail "the refused file got a sibling"
echo "PASS"
