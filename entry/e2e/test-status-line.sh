# The status line in the window's top left corner: white text on a dark band along row 19 from x 12, which
# ends before x 400.
source "$(dirname "$0")/common.sh"

mapfile -t text_points < <(point_grid 12 2 200 19 1 19)
beyond_points=(420,19 500,19 600,19)

start_display
start_editor
wait_for_window
wait_for_first_frame

wait_until white_at "${text_points[@]}" || fail "no white text in the status line"
until_pixels $'0 0 0\n0 0 0\n0 0 0' "${beyond_points[@]}" || fail "the status line reaches too far: $pixels"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
