# A picture dropped on the window through XDND is placed as a new model at the cursor, a cube a pixel at least
# half opaque, its bottom-left pixel at the cursor cell (6, 0, 0), upright in x-y: its red top-left pixel stands
# just above the cursor, where it is drawn (columns 512-598, rows 116-202). One undo takes the picture's cubes
# back, a second its model. The scene file keeps the picture's cubes and model, and loses them with the undos. A file named as a picture that is
# none is refused and the scene stays.
source "$(dirname "$0")/common.sh"

start_display
picture="$work/my sprite.png"
# 2 by 2: red, transparent; green, blue at alpha 200.
printf '\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00\x00\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x14\x49\x44\x41\x54\x78\xda\x63\xf8\xcf\xc0\x00\x44\x20\xf0\x1f\xc4\xf8\x7f\x02\x00\x2d\xad\x05\xc4\xc3\xb6\x76\xc5\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82' >"$picture"
echo 'not a picture' >"$work/notes.png"
echo '{"cubes": []}' >"$work/castle.json"
placed='[6,1,0,255,0,0],[6,0,0,0,255,0],[7,0,0,0,0,255]'

start_editor "@castle.json"
wait_for_window
wait_for_first_frame
timeout "$wait_limit" "$xprobe" drop "$window" "$picture" || fail "the window did not take the picture"
wait_for_lines "Placed $picture as model 2/2 my sprite: 3 cubes" 1
wait_for_scene_lines 1
[ "$(scene_line 1)" = '{"cubes": [[6,1,0,255,0,0],[6,0,0,0,255,0],[7,0,0,0,0,255]]}' ] || fail "the dropped picture: $(scene_line 1)"
until_pixels "230 0 0" 555,159 || fail "the picture's red cube is not drawn: $pixels"
wait_until grep -qF "$placed" "$work/castle.json" || fail "castle.json does not keep the picture: $(cat "$work/castle.json")"
grep -q '"my sprite"' "$work/castle.json" || fail "castle.json does not keep the picture's model: $(cat "$work/castle.json")"

timeout "$wait_limit" "$xprobe" drop "$window" "$work/notes.png" || fail "the window did not take notes.png"
wait_for_error_lines "Cannot place $work/notes.png: it is no PNG picture" 1

xdotool key ctrl+z
wait_for_scene_lines 2
[ "$(scene_line 2)" = '{"cubes": []}' ] || fail "undo after the drop: $(scene_line 2)"
until_pixels "0 0 0" 555,159 || fail "the picture is still drawn after undo: $pixels"
wait_until grep -q '"cubes": \[\]' "$work/castle.json" || fail "castle.json keeps the picture after undo: $(cat "$work/castle.json")"
# The model came in a step of its own, before its cubes': a second undo takes it away too.
xdotool key ctrl+z
wait_for_lines "Undo removes model 2 my sprite" 1
wait_until bash -c "! grep -q 'my sprite' '$work/castle.json'" || fail "castle.json keeps the model after undo: $(cat "$work/castle.json")"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
