# scripts/start-editor.sh (what scripts/run-editor.sh runs after the build) starts the editor in the folder it
# was started from, so that the pictures of a scene without a file land there; "@~/PATH" is taken from the home
# folder; without arguments the default scene file is opened; when standard output is a terminal the trace goes
# to a log file, and the script names it.
source "$(dirname "$0")/common.sh"

start_display
build=$(cd "$(dirname "$editor")/.." && pwd)
script=$(cd "$(dirname "$0")/../.." && pwd)/scripts/start-editor.sh
mkdir "$work/home" "$work/start"
echo '{"cubes": [[8,2,-3,255,0,0]]}' >"$work/home/x.json"

(cd "$work/start" && HOME=$work/home exec timeout -k 5 "$editor_time_limit" bash "$script" "$build" \
    '{"cubes": [[8,2,-3,255,0,0]]}' >"$output" 2>"$errors") &
editor_pid=$!
wait_for_window
wait_for_first_frame
xdotool key F12
wait_for_lines "Picture saved to $work/start/voxmere-1.png" 1
xdotool key Escape
wait_for_editor_exit
expect_status 10
[ "$(ls -A "$work/start")" = voxmere-1.png ] || fail "the start folder holds: $(ls -A "$work/start")"

# A terminal on standard output (through script(1)): without arguments and with "@~/x.json".
# The waits read the editor's output, which is the log now.
log=$work/home/.local/state/voxmere/editor.log
terminal=$work/terminal
output=$log
for arguments in "" "'@~/x.json'"; do
    (cd "$work/start" && HOME=$work/home XDG_DATA_HOME=$work/data exec timeout -k 5 "$editor_time_limit" \
        script -qefc "bash '$script' '$build' $arguments 2>'$errors'" /dev/null >"$terminal") &
    editor_pid=$!
    wait_for_window
    wait_for_first_frame
    xdotool key Escape
    wait_for_editor_exit
    expect_status 10
    [ "$(tr -d '\r' <"$terminal")" = "The editor's trace goes to $log" ] || fail "on the terminal: $(head -c 500 "$terminal")"
    expect_line "MainGameController::start()"
    if [ -z "$arguments" ]; then
        grep -qxF "ARGUMENT:@$work/data/voxmere/scene.json" "$log" || fail "no default scene file: $(head -3 "$log")"
    else
        grep -qxF "ARGUMENT:@$work/home/x.json" "$log" || fail "~ not expanded: $(head -3 "$log")"
        grep -qxF 'Deserialize JSON: {"cubes":[[8,2,-3,255,0,0]]}' "$log" || fail "x.json not loaded"
    fi
done
echo "PASS"
