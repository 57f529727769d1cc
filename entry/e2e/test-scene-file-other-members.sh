# A scene text with members besides "cubes" keeps them as they were when the editor saves it; a text with a
# key given twice is reported and kept as it is, the changes going to a recovered sibling.
source "$(dirname "$0")/common.sh"

start_display

printf '{"title": "Castle",  "cubes": [[8,2,-3,255,0,0]], "camera": {"at": [0, 1.5, 2]}}' >"$work/castle.json"
start_editor "@castle.json"
wait_for_window
wait_for_first_frame
[ "$(grep -c '^Scene file ' "$output" || true)" -eq 0 ] || fail "the file was not opened quietly: $(grep '^Scene file ' "$output")"
click_and_wait_for_scene
[ "$line" = '{"cubes": [[8,2,-3,255,0,0],[6,0,0,255,255,255]]}' ] || fail "scene: $line"
wait_for_file "$work/castle.json" \
    '{"cubes": [[8,2,-3,255,0,0],[6,0,0,255,255,255]], "title": "Castle", "camera": {"at": [0, 1.5, 2]}}'
xdotool key Escape
wait_for_editor_exit
expect_status 10

printf '{"cubes": [[8,2,-3,255,0,0]], "title": "Castle", "cubes": [[10,-2,2,0,255,0]]}' >"$work/twice.json"
cp "$work/twice.json" "$work/twice-before.json"
start_editor "@twice.json"
wait_for_window
wait_for_first_frame
expect_line 'The key "cubes" appears 2 times; only the last one is read'
expect_line "Scene file $work/twice.json was not read whole and is kept as it is; changes are saved to $work/twice.recovered.json"
click_and_wait_for_scene
[ "$line" = '{"cubes": [[10,-2,2,0,255,0],[6,0,0,255,255,255]]}' ] || fail "scene: $line"
wait_for_file "$work/twice.recovered.json" '{"cubes": [[10,-2,2,0,255,0],[6,0,0,255,255,255]], "title": "Castle"}'
xdotool key Escape
wait_for_editor_exit
expect_status 10
cmp -s "$work/twice.json" "$work/twice-before.json" || fail "the file with a key given twice was changed"
echo "PASS"
