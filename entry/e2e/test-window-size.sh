# The window is made larger and then full screen (under a window manager, which carries out F11), and each time the
# whole window shows the scene and the view aids at its new size: a wall of cubes fills the view up to the corners,
# the palette strip stands at the bottom middle, and Shift+F12 saves a picture of the window's size that equals the
# window except at the cursor, which the picture leaves out, in the middle of the view.
source "$(dirname "$0")/common.sh"

start_display 1280x800
openbox >"$work/openbox.log" 2>&1 &
wm_pid=$!
trap 'kill "$wm_pid" 2>/dev/null || true; cleanup' EXIT
# A window mapped before the manager is ready would be taken over half-way.
wait_until sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "the window manager did not start"
wall=""
for y in $(seq -6 16); do
    for z in $(seq -14 14); do
        wall+="${wall:+,}[9,$y,$z,100,150,200]"
    done
done
start_editor "{\"cubes\": [$wall]}"
wait_for_window
# The manager places the window where it likes, so the pointer that turns the view may start off its centre: the wall
# reaches high enough for a view turned up a little.
wait_until sh -c "xprop -id $window _NET_FRAME_EXTENTS | grep -q =" || fail "the window manager did not frame the window"
wait_for_first_frame

# expect_window_drawn WIDTH HEIGHT PICTURE : the window is WIDTH by HEIGHT and drawn as told above
expect_window_drawn() {
    local width=$1 height=$2 picture=$3
    local right=$((width - 3)) bottom=$((height - 3))
    local swatch_x=$(((width - 356) / 2 + 24)) swatch_y=$((height - 8 - 36 + 18))
    wait_until "$xprobe" pixels "$window" "$right,$bottom" >/dev/null ||
        fail "the window never reached $width by $height"
    until_pixels '255 255 255' "$swatch_x,$swatch_y" || fail "no palette strip at the bottom middle: $pixels"
    local corners
    corners=$("$xprobe" pixels "$window" 2,40 "$right,2" "2,$bottom" "$right,$bottom")
    ! grep -qx "0 0 0" <<<"$corners" || fail "a corner of the $width by $height window is black: $corners"
    xdotool key shift+F12
    wait_for_lines "Picture saved to $work/$picture" 1
    # The frame of the picture stays on screen until the next one, with the cursor again, is drawn.
    local comparison differing=0 deadline=$((SECONDS + wait_limit))
    until [ "$differing" -gt 0 ]; do
        [ $SECONDS -lt $deadline ] || fail "the window and the picture never differed: the picture shows the cursor"
        sleep 0.1
        comparison=$("$xprobe" compare "$window" "$work/$picture") ||
            fail "the picture is not the window's size: $comparison"
        read -r _ differing <<<"$(sed -n 1p <<<"$comparison")"
    done
    read -r _ left top box_right box_bottom <<<"$(sed -n 2p <<<"$comparison")"
    [ "$left" -gt $((width / 4)) ] && [ "$box_right" -lt $((width * 3 / 4)) ] && [ "$top" -gt $((height / 4)) ] &&
        [ "$box_bottom" -lt $((height * 3 / 4)) ] || fail "picture and window differ beyond the cursor: $comparison"
}

xdotool windowsize "$window" 1100 640
expect_window_drawn 1100 640 voxmere-1.png

xdotool key F11
expect_window_drawn 1280 800 voxmere-2.png

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
