# A scene file that another program changed since the editor last read or wrote it, in place or by putting
# another file at its name, is never written over: the change goes beside it, and standard error says why.
source "$(dirname "$0")/common.sh"

start_display
printf '{"cubes": [[1,2,3,255,0,0]]}\n' >"$work/castle.json"
start_editor "@castle.json"
wait_for_window
wait_for_first_frame
click_and_wait_for_scene
wait_for_file "$work/castle.json" "$line"

# In place, as a script or an editor that writes over the file does.
theirs='{"cubes": [[4,4,4,0,0,255]]}'
printf '%s\n' "$theirs" >"$work/castle.json"
click_and_wait_for_scene
wait_for_error_lines "Scene file $work/castle.json was changed by another program since it was last read or written; changes are saved to $work/castle.recovered.json" 1
wait_for_file "$work/castle.recovered.json" "$line"
[ "$(cat "$work/castle.json")" = "$theirs" ] || fail "the other program's file was written over"

# By rename, as git or a sync client does.
printf '%s\n' "$theirs" >"$work/incoming"
mv "$work/incoming" "$work/castle.recovered.json"
click_and_wait_for_scene
wait_for_error_lines "Scene file $work/castle.recovered.json was changed by another program since it was last read or written; changes are saved to $work/castle.recovered-2.json" 1
wait_for_file "$work/castle.recovered-2.json" "$line"
[ "$(cat "$work/castle.recovered.json")" = "$theirs" ] || fail "the renamed file was written over"
xdotool key Escape
wait_for_editor_exit
expect_status 10
[ "$(cat "$work/castle.json")" = "$theirs" ] || fail "the other program's file was written over at the end"
echo "PASS"
