# The first argument without "@" opens a file that exists as "@PATH" would (a text starting with "{" stays a
# scene text); --help and --version answer and end; an argument after the scene is refused in one line; "-"
# says so on standard error when standard input is a terminal, before it waits for the text.
source "$(dirname "$0")/common.sh"

start_display
echo '{"cubes": [[8,2,-3,255,0,0]]}' >"$work/castle.json"

start_editor castle.json
wait_for_window
wait_for_first_frame
wait_for_lines "objectsContext->addObject(cube);" 1
click_and_wait_for_scene
[ "$line" = '{"cubes": [[8,2,-3,255,0,0],[6,0,0,255,255,255]]}' ] || fail "scene after a click: $line"
wait_for_file "$work/castle.json" "$line"
xdotool key Escape
wait_for_editor_exit
expect_status 10
expect_line "ARGUMENT:castle.json"

# A file whose name is a scene text is not opened: the text is the scene.
# A file whose name is a scene text is not opened: the text is the scene, and its blue cube fails the
# self-check, which the empty scene in the file would pass.
cp "$reference" "$work/com.voxmere.screenshots.perfect.graphics"
scene='{"cubes":[[-2,1,-7,0,0,255]]}'
echo '{"cubes": []}' >"$work/$scene"
run_editor "$scene" -defaultTestRunner
expect_status 1
expect_line "Deserialize JSON: $scene"

for option in --help --version; do
    run_editor "$option"
    expect_status 0
    [ ! -s "$errors" ] || fail "$option wrote to standard error: $(cat "$errors")"
    [ "$(grep -c 'started; argc' "$output" || true)" -eq 0 ] || fail "$option started the editor"
done
expect_line "voxmere-editor $(sed -n "s/^project(Voxmere VERSION \([0-9.]*\) .*/\1/p" "$(dirname "$0")/../../CMakeLists.txt")"

run_editor castle.json tower.json
expect_status 1
[ "$(cat "$errors")" = 'voxmere-editor: unexpected argument "tower.json": the scene is the first argument, and only the self-check switch may follow it (see voxmere-editor --help)' ] ||
    fail "extra argument: $(cat "$errors")"
[ ! -s "$output" ] || fail "the editor started: $(head -3 "$output")"

# "-" from a terminal.
status=0
(cd "$work" && exec timeout -k 5 "$editor_time_limit" python3 "$(dirname "$0")/ptyrun.py" "$output" "$errors" \
    "$scene" "$editor" - -defaultTestRunner) || status=$?
expect_status 1
[ "$(head -n 1 "$errors")" = "voxmere-editor: reading the scene from standard input, to its end (Ctrl+D)" ] ||
    fail "standard error: $(cat "$errors")"
expect_line "Deserialize JSON: $scene"
echo "PASS"
