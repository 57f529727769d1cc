# w, a, s and d fly the camera, and the cursor cell six units ahead follows it. The camera looks along +x,
# so w and s change the cell's x and a and d its z (a towards -z). Each reading places a cube at the cursor
# and removes it again, so the scene stays empty and every placement is an addition.
source "$(dirname "$0")/common.sh"

start_display
start_editor
wait_for_window
wait_for_first_frame

readings=0
# read_cursor_cell: sets x, y, z to the cursor cell, read from the cube placed there
read_cursor_cell() {
    hold_mouse_button
    wait_for_scene_lines $((readings + 1))
    local line
    line=$(scene_line $((readings + 1)))
    local cell
    cell=$(sed -E 's/.*\[(-?[0-9]+),(-?[0-9]+),(-?[0-9]+),255,255,255\]\]\}$/\1 \2 \3/' <<<"$line")
    read -r x y z <<<"$cell"
    [[ $x =~ ^-?[0-9]+$ && $y =~ ^-?[0-9]+$ && $z =~ ^-?[0-9]+$ ]] || fail "no cube in: $line"
    hold_mouse_button
    wait_for_scene_lines $((readings + 2))
    [ "$(scene_line $((readings + 2)))" = '{"cubes": []}' ] || fail "not removed: $(scene_line $((readings + 2)))"
    readings=$((readings + 2))
}

# fly KEY CONDITION : holds the key for twenty frames, two units or more, and checks the cursor cell then
fly() {
    hold_key "$1" 20
    read_cursor_cell
    eval "$2" || fail "after $1: cell $x $y $z, wanted $2"
}

read_cursor_cell
[ "$x $y $z" = "6 0 0" ] || fail "starting cell $x $y $z"

fly w '[ "$x" -gt 6 ]'
[ "$y" -eq 0 ] && [ "$z" -eq 0 ] || fail "w left the x axis: $x $y $z"
forward_x=$x

fly s '[ "$x" -lt "$forward_x" ]'
[ "$y" -eq 0 ] && [ "$z" -eq 0 ] || fail "s left the x axis: $x $y $z"
back_x=$x

fly a '[ "$z" -lt 0 ]'
[ "$x" -eq "$back_x" ] && [ "$y" -eq 0 ] || fail "a moved along the view: $x $y $z"
left_z=$z

fly d '[ "$z" -gt "$left_z" ]'
[ "$x" -eq "$back_x" ] && [ "$y" -eq 0 ] || fail "d moved along the view: $x $y $z"
echo "cells: forward x $forward_x, back x $back_x, left z $left_z, right z $z"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
