# The ground grid is drawn with the scene's depth. Turned 30 degrees down, the camera puts the cursor six units
# ahead, under the grid at y = -1, and the lines that lie between the camera and the cursor cross in front of it:
# some pixel that shows the cursor's face with the grid hidden (G) shows a line there with the grid shown. A grid
# drawn under everything would leave the cursor's faces alike either way (only the pixels along its outline, which
# the resolved frame blends with what is behind, differ).
source "$(dirname "$0")/common.sh"

start_display
start_editor
wait_for_window
wait_for_first_frame
mapfile -t points < <(point_grid 420 4 660 150 4 450)
# settled_pixels : the points' colours once two readings in a row agree (the frame counting tilts the view a hair
# and back)
settled_pixels() {
    local before="" now
    now=$("$xprobe" pixels "$window" "${points[@]}")
    until [ "$now" = "$before" ]; do
        before=$now
        sleep 0.2
        now=$("$xprobe" pixels "$window" "${points[@]}")
    done
    echo "$now"
}
ahead=$(settled_pixels)
xdotool mousemove --window "$window" 512 318
# shown_turned : whether the window shows the view turned down
shown_turned() { [ "$(settled_pixels)" != "$ahead" ]; }
wait_until shown_turned || fail "the view did not turn down"
shown=$(settled_pixels)
xdotool key g
wait_for_frames 4
hidden=$(settled_pixels)
# The colour of the cursor's face that shows most.
face=$(grep -vx "0 0 0" <<<"$hidden" | sort | uniq -c | sort -rn | head -n 1 | awk '{ print $2, $3, $4 }')
crossed=$(paste -d '|' <(echo "$shown") <(echo "$hidden") | awk -F'|' -v face="$face" '$2 == face && $1 != $2' | wc -l)
cursor=$(grep -cxF "$face" <<<"$hidden" || true)
[ "$cursor" -gt 50 ] || fail "the cursor is not in view: $cursor pixels"
[ "$crossed" -gt 0 ] || fail "no line crosses in front of the cursor under the ground"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
