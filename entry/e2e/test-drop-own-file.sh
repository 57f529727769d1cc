# The editor's own scene file dropped on its window. Broken by a merge (conflict markers), it holds no scene:
# the editor says that it is open already and keeps its file and lock, so the next change is still saved
# (beside the file, which another program changed) and Escape still leaves once it is. The sibling the
# changes went to, dropped in turn, opens as the scene file itself: the editor's own lock on it is no other
# editor's, and the changes go on in it rather than in a sibling of the sibling.
source "$(dirname "$0")/common.sh"

start_display
castle=$work/castle.json
sibling=$work/castle.recovered.json
echo '{"cubes": [[6,1,0,255,0,0]]}' >"$castle"

start_editor "@castle.json"
wait_for_window
wait_for_first_frame
click_and_wait_for_scene
wait_for_file "$castle" '{"cubes": [[6,1,0,255,0,0],[6,0,0,255,255,255]]}'

printf '<<<<<<< HEAD\n{"cubes": [[6,1,0,255,0,0],[6,0,0,255,255,255]]}\n=======\n{"cubes": []}\n>>>>>>> other\n' >"$castle"
cp "$castle" "$work/merged.json"
timeout "$wait_limit" "$xprobe" drop "$window" "$castle" || fail "the window did not take castle.json"
wait_for_error_lines "Cannot open $castle: it is open already, and holds no scene now; the scene being edited stays, saved as before" 1
click_and_wait_for_scene
[ "$line" = '{"cubes": [[6,1,0,255,0,0]]}' ] || fail "click after the refused drop: $line"
wait_for_file "$sibling" '{"cubes": [[6,1,0,255,0,0]]}'
cmp -s "$castle" "$work/merged.json" || fail "castle.json was written over"

timeout "$wait_limit" "$xprobe" drop "$window" "$sibling" || fail "the window did not take the sibling"
wait_for_lines "Opened $sibling" 1
click_and_wait_for_scene
[ "$line" = '{"cubes": [[6,1,0,255,0,0],[6,0,0,255,255,255]]}' ] || fail "click in the sibling's scene: $line"
wait_for_file "$sibling" "$line"

xdotool key Escape
wait_for_editor_exit
expect_status 10
! grep -qF "in use by another editor" "$output" || fail "the editor took its own lock for another editor's"
[ ! -e "$work/castle.recovered.recovered.json" ] || fail "the changes went to a sibling of the sibling"
cmp -s "$castle" "$work/merged.json" || fail "castle.json was written over"
echo "PASS"
