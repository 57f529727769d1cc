# The palette strip at the bottom of the window shows the eight colours in order, 36 by 24 pixels each,
# 44 pixels apart from x 340, y 538; a white frame stands in the band round the current one, 2 pixels wide
# with its inner edge 3 pixels left of the swatch. The wheel moves the frame.
source "$(dirname "$0")/common.sh"

swatch_centres=()
for index in 0 1 2 3 4 5 6 7; do
    swatch_centres+=("$((358 + 44 * index)),550")
done
palette=$'255 255 255\n255 255 0\n0 255 255\n0 255 0\n255 0 255\n255 0 0\n0 0 255\n0 0 0'
# marker_pixels INDEX : the expected colours at the frame's left side for swatches 0, 1 and 7
marker_points=(337,550 381,550 645,550)
marker_at() {
    case $1 in
    0) echo $'255 255 255\n0 0 0\n0 0 0' ;;
    1) echo $'0 0 0\n255 255 255\n0 0 0' ;;
    7) echo $'0 0 0\n0 0 0\n255 255 255' ;;
    esac
}

start_display
start_editor
wait_for_window
wait_for_first_frame

until_pixels "$palette" "${swatch_centres[@]}" || fail "the strip's colours: $pixels"
until_pixels "$(marker_at 0)" "${marker_points[@]}" || fail "the frame is not round white: $pixels"

xdotool click 4
wait_for_lines "Change color forward" 1
until_pixels "$(marker_at 1)" "${marker_points[@]}" || fail "the frame did not move to yellow: $pixels"

xdotool click 5
wait_for_lines "Change color backward" 1
xdotool click 5
wait_for_lines "Change color backward" 2
until_pixels "$(marker_at 7)" "${marker_points[@]}" || fail "the frame did not move to black: $pixels"
until_pixels "$palette" "${swatch_centres[@]}" || fail "the strip's colours changed: $pixels"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
