# Where a scene file cannot be written (its folder is missing, the path is a folder from the start or
# becomes one), the editor says so with the path and the reason, once per change on standard error, goes on
# editing and printing the scene, and saves again as soon as it can.
source "$(dirname "$0")/common.sh"

start_display

start_editor "@missing/castle.json"
wait_for_window
wait_for_first_frame
expect_line "Scene file $work/missing/castle.json cannot be written: No such file or directory; the scene stays in memory and on standard output, and each change tries again"
expect_one_more_failure "$work/missing/castle.json" "No such file or directory"
expect_one_more_failure "$work/missing/castle.json" "No such file or directory"
[ "$line" = '{"cubes": []}' ] || fail "editing did not go on: $line"
mkdir "$work/missing"
click_and_wait_for_scene
wait_for_file "$work/missing/castle.json" "$line"
[ "$(grep -c '^Scene not saved' "$errors")" -eq 2 ] || fail "not one report per failed change: $(cat "$errors")"
xdotool key Escape
wait_for_editor_exit
expect_status 10

mkdir -p "$work/folder.json/inside"
start_editor "@folder.json"
wait_for_window
wait_for_first_frame
expect_line "Scene file $work/folder.json cannot be read: Is a directory"
expect_line "Scene file $work/folder.json is kept as it is; changes are saved to $work/folder.recovered.json"
click_and_wait_for_scene
wait_for_file "$work/folder.recovered.json" "$line"
[ -d "$work/folder.json/inside" ] || fail "the folder was changed"
xdotool key Escape
wait_for_editor_exit
expect_status 10

start_editor "@castle.json"
wait_for_window
wait_for_first_frame
click_and_wait_for_scene
wait_for_file "$work/castle.json" "$line"
rm "$work/castle.json"
mkdir "$work/castle.json"
expect_one_more_failure "$work/castle.json" "Is a directory"
rmdir "$work/castle.json"
click_and_wait_for_scene
wait_for_file "$work/castle.json" "$line"
xdotool key Escape
wait_for_editor_exit
expect_status 10
[ "$(grep -c '^Scene not saved' "$errors")" -eq 1 ] || fail "reports: $(cat "$errors")"
echo "PASS"
