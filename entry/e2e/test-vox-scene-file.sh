# @PATH opens a MagicaVoxel .vox file too, and every change is saved to it as .vox. A .vox file the editor
# cannot read is kept as it is; the changes go to a recovered .vox beside it.
source "$(dirname "$0")/common.sh"

convert=$(dirname "$editor")/../convert/voxmere-convert
[ -x "$convert" ] || fail "no converter at $convert"
start_display

echo '{"cubes": [[8,2,-3,255,0,0],[10,-2,2,0,255,0]]}' >"$work/figure.json"
"$convert" "$work/figure.json" "$work/figure.vox" >/dev/null

start_editor "@figure.vox"
wait_for_window
wait_for_first_frame
wait_for_lines "objectsContext->addObject(cube);" 2
[ "$(grep -c "^Scene file " "$output" || true)" -eq 0 ] || fail "the file was not opened quietly: $(grep "^Scene file " "$output")"
hold_mouse_button
wait_for_scene_lines 1
[ "$(scene_line 1)" = '{"cubes": [[8,2,-3,255,0,0],[10,-2,2,0,255,0],[6,0,0,255,255,255]]}' ] || fail "scene: $(scene_line 1)"
wait_for_vox "$work/figure.vox" "$(scene_line 1)"
[ "$(head -c 4 "$work/figure.vox")" = "VOX " ] || fail "figure.vox is not a .vox file any more"
xdotool key Escape
wait_for_editor_exit
expect_status 10

printf 'VOX \226\0\0\0MAIN' >"$work/broken.vox"
cp "$work/broken.vox" "$work/broken-before.vox"
start_editor "@broken.vox"
wait_for_window
wait_for_first_frame
expect_line "Scene file $work/broken.vox: Not a readable .vox file: the file ends early: 4 more bytes needed, 0 left"
expect_line "Scene file $work/broken.vox was not read whole and is kept as it is; changes are saved to $work/broken.recovered.vox"
hold_mouse_button
wait_for_scene_lines 1
wait_for_vox "$work/broken.recovered.vox" '{"cubes": [[6,0,0,255,255,255]]}'
xdotool key Escape
wait_for_editor_exit
expect_status 10
cmp -s "$work/broken.vox" "$work/broken-before.vox" || fail "the unreadable .vox file was changed"
echo "PASS"
