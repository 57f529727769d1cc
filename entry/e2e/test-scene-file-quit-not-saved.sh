# Leaving while the newest change could not be saved (a full disk): the first request, by closing the window
# here, does not end the editor; it says why and where the scene is kept, and writes the scene there, a new
# file in the state folder. The next request (Escape) leaves. Once a save is written again, the first
# request leaves. The full disk needs a small file system of its own (a tmpfs).
source "$(dirname "$0")/common.sh"

disk=$work/disk
mkdir "$disk"
if ! mount -t tmpfs -o size=64k tmpfs "$disk" 2>/dev/null; then
    echo "SKIP: no tmpfs can be mounted here for a full disk"
    exit 0
fi
unmount_disk() {
    umount -l "$disk" 2>/dev/null || true
    cleanup
}
trap unmount_disk EXIT
export XDG_STATE_HOME=$work/state
castle=$disk/castle.json

start_display
start_editor "@disk/castle.json"
wait_for_window
wait_for_first_frame
click_and_wait_for_scene
wait_for_file "$castle" "$line"
saved=$line

dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
expect_one_more_failure "$castle" "No space left on device"
unsaved=$line
fallback=$work/state/voxmere/castle-1.json
"$xprobe" close "$window" || fail "could not ask the window to close"
wait_for_error_lines "Scene not saved: No space left on device; Escape again quits, the scene is kept in $fallback" 1
wait_for_frames 2
kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended at the first request"
[ "$(cat "$fallback")" = "$unsaved" ] || fail "the fallback holds '$(head -c 200 "$fallback")'"
xdotool key Escape
wait_for_editor_exit
expect_status 10
[ "$(cat "$castle")" = "$saved" ] || fail "the last good file was changed"

# A save that is written again: the first request leaves.
rm "$disk/filler"
start_editor "@disk/castle.json"
wait_for_window
wait_for_first_frame
click_and_wait_for_scene
wait_for_file "$castle" "$line"
xdotool key Escape
wait_for_editor_exit
expect_status 10
[ ! -e "$work/state/voxmere/castle-2.json" ] || fail "a fallback was written for a saved scene"
echo "PASS"
