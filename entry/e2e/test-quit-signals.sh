# SIGINT, SIGTERM and SIGHUP end the editor as Escape does, the change printed just before saved to the scene
# file and its lock released, and then by that signal itself. The signal is sent the moment the change's
# scene line is printed, while its save may still be under way.
source "$(dirname "$0")/common.sh"

start_display

# 200 cubes behind the camera, so that a save writes a few kilobytes.
entries=$(entries_behind_camera)
scene=$work/scene.json
ending=$work/ending

# The shell reports a death by a signal and an exit with 128 + its number alike; this tells them apart.
start_editor_noting_its_end() {
    (cd "$work" && exec perl -e 'system { $ARGV[0] } @ARGV;
        open(my $file, ">", $ENV{ENDING}) or die;
        print $file (($? & 127) ? "signal " . ($? & 127) : "exit " . ($? >> 8)), "\n"' -- \
        timeout -k 5 "$editor_time_limit" "$editor" "$@" >"$output" 2>"$errors") &
    editor_pid=$!
}
export ENDING=$ending

for signal in INT TERM HUP; do
    printf '%s\n' "{\"cubes\": [$entries]}" >"$scene"
    rm -f "$ending"
    start_editor_noting_its_end "@scene.json"
    wait_for_window
    wait_for_first_frame
    click_and_wait_for_scene
    # perl, then timeout, then the editor
    program=$(pgrep -P "$(pgrep -P "$editor_pid")") || fail "SIG$signal: no editor process"
    kill -s "$signal" "$program"
    wait_for_editor_exit
    [ "$(cat "$ending" 2>/dev/null)" = "signal $(kill -l "$signal")" ] ||
        fail "SIG$signal: the editor ended with '$(cat "$ending" 2>/dev/null)', not by the signal"
    [ "$(cat "$scene")" = "$line" ] || fail "SIG$signal: the file holds '$(head -c 200 "$scene")', not the printed scene"
    [ ! -e "$work/.scene.json.lock" ] || fail "SIG$signal: the lock was not released"
    echo "SIG$signal: $(cat "$ending"), the printed scene saved"
done
echo "PASS"
