# Only regular files are saved over or beside. A scene file that is a pipe (here /dev/stdin) is read once,
# without waiting for more, and the changes are reported as not saved; nothing is made beside it. A named
# pipe at the lock's path is refused at once, without hanging the start.
source "$(dirname "$0")/common.sh"

start_display
export XDG_STATE_HOME=$work/state
mkfifo "$work/feed"
# Held open for writing, so that a read that waited for more would hang.
exec 3<>"$work/feed"
printf '{"cubes": [[1,2,3,255,0,0]]}' >&3
start_editor_reading "$work/feed" "@/dev/stdin"
wait_for_window
wait_for_first_frame
expect_line "Scene file /dev/stdin is not a regular file: it is read once and changes are not saved"
expect_one_more_failure /dev/stdin "not a regular file"
[[ $line == '{"cubes": [[1,2,3,255,0,0],'* ]] || fail "the scene read from the pipe was not loaded: $line"
[ ! -e /dev/stdin.recovered ] || fail "a file was made beside /dev/stdin"
# The change is not saved, so the first Escape keeps it in a fallback file.
xdotool key Escape
wait_for_error_lines "Scene not saved: not a regular file; Escape again quits, the scene is kept in $work/state/voxmere/stdin-1" 1
xdotool key Escape
wait_for_editor_exit
expect_status 10
exec 3>&-

printf '{"cubes": []}\n' >"$work/castle.json"
mkfifo "$work/.castle.json.lock"
start_editor "@castle.json"
wait_for_window
wait_for_first_frame
expect_line "Scene file $work/castle.json cannot be written: its lock file is not a regular file; the scene stays in memory and on standard output, and each change tries again"
expect_one_more_failure "$work/castle.json" "its lock file is not a regular file"
xdotool key Escape
wait_for_error_lines "Scene not saved: its lock file is not a regular file; Escape again quits, the scene is kept in $work/state/voxmere/castle-1.json" 1
xdotool key Escape
wait_for_editor_exit
expect_status 10
[ "$(cat "$work/castle.json")" = '{"cubes": []}' ] || fail "the file was written without its lock"
echo "PASS"
