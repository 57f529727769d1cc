# A save that fails because the disk is full or the folder has become read-only is reported with the path
# and the reason; the last good file stays as it was, editing goes on, and the next change saves again once
# there is room. Both need a small file system of their own (a tmpfs); where this machine cannot mount one,
# the full disk is skipped and the folder is made read-only by its permissions, which root ignores.
source "$(dirname "$0")/common.sh"

disk=$work/disk
mkdir "$disk"
mounted=""
unmount_disk() {
    [ -z "$mounted" ] || umount -l "$disk" 2>/dev/null || true
    cleanup
}
trap unmount_disk EXIT
if mount -t tmpfs -o size=64k tmpfs "$disk" 2>/dev/null; then
    mounted=yes
elif [ "$(id -u)" -eq 0 ]; then
    echo "SKIP: no tmpfs can be mounted here, and root writes into read-only folders anyway"
    exit 0
fi

start_display
start_editor "@disk/castle.json"
wait_for_window
wait_for_first_frame
castle=$disk/castle.json

# click_and_expect_failure REASON : a click, one more failed save on standard error, the old file unchanged
click_and_expect_failure() {
    local before
    before=$(cat "$castle")
    expect_one_more_failure "$castle" "$1"
    [ "$(cat "$castle")" = "$before" ] || fail "the last good file was changed"
}

click_and_wait_for_scene
wait_for_file "$castle" "$line"

if [ -n "$mounted" ]; then
    mount -o remount,ro "$disk"
    click_and_expect_failure "Read-only file system"
    mount -o remount,rw "$disk"
else
    chmod a-w "$disk"
    click_and_expect_failure "Permission denied"
    chmod u+w "$disk"
fi
click_and_wait_for_scene
wait_for_file "$castle" "$line"

if [ -n "$mounted" ]; then
    dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
    click_and_expect_failure "No space left on device"
    click_and_expect_failure "No space left on device"
    rm "$disk/filler"
    click_and_wait_for_scene
    wait_for_file "$castle" "$line"
else
    echo "SKIP: full disk (no tmpfs can be mounted here)"
fi

xdotool key Escape
wait_for_editor_exit
expect_status 10
[ "$(ls -A "$disk" | grep -vxF -e castle.json -e .castle.json.lock -c || true)" -eq 0 ] ||
    fail "files left behind: $(ls -A "$disk")"
echo "PASS"
