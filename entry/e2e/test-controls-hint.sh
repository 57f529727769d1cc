# A first start, on a scene file that does not exist yet, shows "F1: controls" in white under the status
# line (rows 40 to 52 from x 12); it goes for good once F1 has shown the controls. With the file there, no
# hint.
source "$(dirname "$0")/common.sh"

hint_points=()
for y in $(seq 40 2 52); do
    for x in $(seq 12 2 90); do
        hint_points+=("$x,$y")
    done
done
status_points=()
for x in $(seq 12 2 200); do
    status_points+=("$x,19")
done

white_at() {
    "$xprobe" pixels "$window" "$@" | grep -qx "255 255 255"
}

# until_hint shown|gone
until_hint() {
    local deadline=$((SECONDS + wait_limit))
    until { [ "$1" = shown ] && white_at "${hint_points[@]}"; } || { [ "$1" = gone ] && ! white_at "${hint_points[@]}"; }; do
        [ $SECONDS -lt $deadline ] || fail "the hint is not $1"
        sleep 0.2
    done
}

until_status_line() {
    local deadline=$((SECONDS + wait_limit))
    until white_at "${status_points[@]}"; do
        [ $SECONDS -lt $deadline ] || fail "no status line"
        sleep 0.2
    done
}

start_display
start_editor "@castle.json"
wait_for_window
wait_for_first_frame
until_status_line
until_hint shown
xdotool key F1
wait_for_frames 2
xdotool key F1
until_hint gone
until_status_line
xdotool key Escape
wait_for_editor_exit
expect_status 10

echo '{"cubes": []}' >"$work/castle.json"
start_editor "@castle.json"
wait_for_window
wait_for_first_frame
until_status_line
wait_for_frames 2
! white_at "${hint_points[@]}" || fail "a hint though the scene file was there"
xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
