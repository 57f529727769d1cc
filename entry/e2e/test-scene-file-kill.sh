# The scene file is never torn: the editor is killed (kill -9) at random moments while the e key toggles a cube
# as fast as the editor takes it, twenty times over. After every kill the file holds one of the two scenes the
# editor prints: the starting one, or it with the toggled cube at the end. Files left by writes cut short are
# counted; they are never the scene file itself.
source "$(dirname "$0")/common.sh"

runs=${VOXMERE_E2E_KILL_RUNS:-20}
start_display

# 200 cubes behind the camera, so that every save writes a few kilobytes.
entries=$(entries_behind_camera)
without="{\"cubes\": [$entries]}"
with="{\"cubes\": [$entries,[6,0,0,255,255,255]]}"
scene=$work/scene.json
printf '%s\n' "$without" >"$scene"

toggler=""
stop_toggling() {
    if [ -n "$toggler" ]; then
        kill "$toggler" 2>/dev/null || true
        wait "$toggler" 2>/dev/null || true
        toggler=""
    fi
    xdotool keyup e
}
trap 'stop_toggling; cleanup' EXIT

torn=0
changed=0
for run in $(seq 1 "$runs"); do
    before=$(cat "$scene")
    start_editor "@scene.json"
    wait_for_window
    wait_for_lines "DrovikIOPelmoSystemRenderer: object add - 0,0,0" 1
    (while true; do xdotool keydown e; sleep 0.02; xdotool keyup e; sleep 0.02; done) &
    toggler=$!
    # Killed after one to four printed changes and a random part of a tenth of a second, so that the kill
    # falls before, during or after the saves of those changes however fast the machine is.
    wait_for_scene_lines $((1 + RANDOM % 4))
    sleep "$(printf '0.%03d' $((RANDOM % 100)))"
    program=$(pgrep -P "$editor_pid") || fail "run $run: the editor ended before the kill"
    kill -9 "$program"
    wait_for_editor_exit
    stop_toggling
    [ "$status" -eq 137 ] || fail "run $run: exit status $status, expected 137 (killed)"

    content=$(cat "$scene")
    if [ "$content" != "$without" ] && [ "$content" != "$with" ] || [ "$(tail -c 1 "$scene" | od -An -tx1)" != " 0a" ]; then
        torn=$((torn + 1))
        echo "run $run: the file is torn: $(head -c 200 "$scene")"
    elif [ "$content" != "$before" ]; then
        changed=$((changed + 1))
    fi
done
left=$(ls -A "$work" | grep -c '^\.scene\.json\.tmp-' || true)
echo "kill -9 runs: $runs, torn files: $torn, runs that ended with the other scene saved: $changed, unfinished temporary files left: $left"
[ "$torn" -eq 0 ] || fail "$torn torn files"
[ "$changed" -gt 0 ] || fail "no run saved a change before it was killed"
echo "PASS"
