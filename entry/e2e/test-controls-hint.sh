# A first start, on a scene file that does not exist yet, shows "F1: controls" in white under the status
# line (rows 40 to 52 from x 12); it goes for good once F1 has shown the controls. With the file there, no
# hint.
source "$(dirname "$0")/common.sh"

mapfile -t hint_points < <(point_grid 12 2 90 40 2 52)
mapfile -t status_points < <(point_grid 12 2 200 19 1 19)

hint_shown() {
    white_at "${hint_points[@]}"
}

hint_gone() {
    ! hint_shown
}

# until_hint shown|gone
until_hint() {
    wait_until "hint_$1" || fail "the hint is not $1"
}

until_status_line() {
    wait_until white_at "${status_points[@]}" || fail "no status line"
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
! hint_shown || fail "a hint though the scene file was there"
xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
