# Shift+F12 saves the frame on screen without the cursor as voxmere-N.png in the working folder, taking the first
# free number and leaving files that are there alone. The picture equals the window pixel for pixel except
# where the window shows the cursor; there the picture shows the red cube standing behind it. F12 saves the scene
# without the view aids as well: the picture differs from the window from the status line in the top left corner
# to the palette strip at the bottom.
source "$(dirname "$0")/common.sh"

echo "keep me" >"$work/voxmere-1.png"

start_display
start_editor '{"cubes": [[9,0,0,255,0,0],[8,-2,-3,0,255,0],[8,2,3,0,0,255]]}'
wait_for_window
wait_for_first_frame

xdotool key shift+F12
wait_for_lines "Picture saved to $work/voxmere-2.png" 1
[ "$(cat "$work/voxmere-1.png")" = "keep me" ] || fail "an existing file was written over"

# The frame of the picture stays on screen until the next one, with the cursor again, is drawn.
deadline=$((SECONDS + wait_limit))
differing=0
until [ "$differing" -gt 0 ]; do
    [ $SECONDS -lt $deadline ] || fail "the window and the picture never differed: the picture shows the cursor"
    sleep 0.1
    comparison=$("$xprobe" compare "$window" "$work/voxmere-2.png") || fail "cannot compare: $comparison"
    read -r _ differing <<<"$(sed -n 1p <<<"$comparison")"
done
read -r _ left top right bottom <<<"$(sed -n 2p <<<"$comparison")"
# The cursor cell (6, 0, 0) lies just above and right of the window centre.
[ "$left" -ge 480 ] && [ "$right" -le 640 ] && [ "$top" -ge 150 ] && [ "$bottom" -le 300 ] ||
    fail "picture and window differ beyond the cursor: $comparison"
[ "$(sed -n 3p <<<"$comparison")" = "centre window 230 230 230 file 230 0 0" ] ||
    fail "behind the cursor: $comparison"

xdotool key F12
wait_for_lines "Picture saved to $work/voxmere-3.png" 1
comparison=$("$xprobe" compare "$window" "$work/voxmere-3.png") || fail "cannot compare: $comparison"
read -r _ differing <<<"$(sed -n 1p <<<"$comparison")"
read -r _ left top right bottom <<<"$(sed -n 2p <<<"$comparison")"
[ "$left" -lt 50 ] && [ "$top" -lt 50 ] && [ "$bottom" -gt 520 ] ||
    fail "the picture without the view aids differs from the window only at $left,$top to $right,$bottom"
# The cubes are in it as the window shows them: most of the frame is alike.
[ "$differing" -lt 200000 ] || fail "the picture without the view aids differs in $differing pixels"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
