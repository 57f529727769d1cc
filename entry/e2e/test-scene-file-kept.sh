# A scene file that is not JSON, or whose entries were not all taken (a skipped one here), is never written
# over: the editor says why, loads what it could and saves every change to a recovered sibling, named in one
# line. A file that another editor has open is not written either.
source "$(dirname "$0")/common.sh"

start_display
cp "$reference" "$work/com.voxmere.screenshots.perfect.graphics"

# click_and_check_saved FILE : a click at the cursor, and FILE then holds the scene printed
click_and_check_saved() {
    click_and_wait_for_scene
    wait_for_file "$1" "$line"
}

printf '{not a scene' >"$work/corrupt.json"
cp "$work/corrupt.json" "$work/corrupt.copy"
start_editor "@corrupt.json"
wait_for_window
wait_for_first_frame
expect_line "Scene file $work/corrupt.json was not read whole and is kept as it is; changes are saved to $work/corrupt.recovered.json"
grep -q '^\[json.exception.parse_error.101\] ' "$output" || fail "no parse error"
[ ! -e "$work/corrupt.recovered.json" ] || fail "the recovered file was made before a change"
click_and_check_saved "$work/corrupt.recovered.json"
[ "$(cat "$work/corrupt.recovered.json")" = '{"cubes": [[6,0,0,255,255,255]]}' ] || fail "recovered scene"
xdotool key Escape
wait_for_editor_exit
expect_status 10
cmp -s "$work/corrupt.json" "$work/corrupt.copy" || fail "the corrupt file was changed"

# The red and green cubes load and are drawn; the entry of three numbers is skipped.
skipped='{"cubes": [[8,2,-3,255,0,0],[1,2,3],[10,-2,2,0,255,0]]}'
printf '%s' "$skipped" >"$work/skipped.json"
cp "$work/skipped.json" "$work/skipped.copy"
printf '{"cubes": []}\n' >"$work/skipped.recovered.json"
start_editor "@skipped.json"
wait_for_window
wait_for_first_frame
expect_line "Scene file $work/skipped.json was not read whole and is kept as it is; changes are saved to $work/skipped.recovered-2.json"
grep -q '^Raw cube: \[1,2,3\]$' "$output" || fail "the short entry was not reported"
expected=$'230 0 0\n0 230 0\n230 230 230'
until_pixels "$expected" 350,126 641,365 555,245 || fail "window pixels (red, green, cursor): $(tr '\n' ';' <<<"$pixels")"
click_and_check_saved "$work/skipped.recovered-2.json"
[ "$(cat "$work/skipped.recovered-2.json")" = '{"cubes": [[8,2,-3,255,0,0],[10,-2,2,0,255,0],[6,0,0,255,255,255]]}' ] ||
    fail "recovered scene: $(cat "$work/skipped.recovered-2.json")"
"$xprobe" close "$window" || fail "could not ask the window to close"
wait_for_editor_exit
expect_status 10
cmp -s "$work/skipped.json" "$work/skipped.copy" || fail "the file with a skipped entry was changed"
[ "$(cat "$work/skipped.recovered.json")" = '{"cubes": []}' ] || fail "an older recovered file was changed"

# A second editor on a file in use: the self-check run opens it, says so and leaves it alone.
printf '{"cubes": []}\n' >"$work/shared.json"
start_editor "@shared.json"
wait_for_window
wait_for_first_frame
second=$work/second.stdout
(cd "$work" && exec timeout -k 5 "$editor_time_limit" "$editor" "@shared.json" -defaultTestRunner >"$second" 2>&1) ||
    fail "the second editor's self-check failed: $(tail -n 5 "$second")"
grep -qxF "Scene file $work/shared.json is in use by another editor; changes are saved to $work/shared.recovered.json" \
    "$second" || fail "the second editor did not say the file is in use: $(grep '^Scene file' "$second")"
click_and_check_saved "$work/shared.json"
# The second window took the keyboard focus with it; closing needs none.
"$xprobe" close "$window" || fail "could not ask the window to close"
wait_for_editor_exit
expect_status 10
[ ! -e "$work/shared.recovered.json" ] || fail "the second editor saved without a change"
echo "PASS"
