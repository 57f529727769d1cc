# Closing the window, as a window manager's close button asks for it, ends the editor with status 10.
source "$(dirname "$0")/common.sh"

start_display
start_editor
wait_for_window
wait_for_first_frame
"$xprobe" close "$window" || fail "could not ask the window to close"
wait_for_editor_exit
expect_status 10
[ "$(grep -c 'succeded' "$output" || true)" -eq 0 ] || fail "the main loop returned"
echo "PASS"
