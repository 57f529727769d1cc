# F1 draws the controls over the scene: the whole window dimmed (the palette strip's white and yellow
# swatches at 358,550 and 402,550 fall to about 105 of 255) and a panel in the middle with the keys in
# yellow. Any key closes it and does nothing else: the use key places no cube, Escape does not quit.
source "$(dirname "$0")/common.sh"

swatches=(358,550 402,550)
bright=$'255 255 255\n255 255 0'

# Points over the panel's key column.
mapfile -t panel_points < <(point_grid 220 3 440 150 3 430)

dimmed() {
    "$xprobe" pixels "$window" "${swatches[@]}" |
        awk '{ for (i = 1; i <= NF; i++) if ($i > 0 && ($i < 90 || $i > 120)) bad = 1 } END { exit bad || NR != 2 }'
}

keys_shown() {
    "$xprobe" pixels "$window" "${panel_points[@]}" | awk '$1 > 150 && $3 < $1 * 3 / 4 { found = 1 } END { exit !found }'
}

help_shown() {
    dimmed && keys_shown
}

# until_help open|closed
until_help() {
    if [ "$1" = open ]; then
        wait_until help_shown || fail "F1 did not show the controls: $("$xprobe" pixels "$window" "${swatches[@]}")"
    else
        until_pixels "$bright" "${swatches[@]}" || fail "the controls did not close: $pixels"
        ! keys_shown || fail "the controls' keys are still shown"
    fi
}

start_display
start_editor
wait_for_window
wait_for_first_frame
until_pixels "$bright" "${swatches[@]}" || fail "the palette strip: $pixels"
! keys_shown || fail "yellow in the middle before F1"

xdotool key F1
until_help open
# The press that closes the help is taken by it until released: the use key held long enough to repeat
# many times (a key held for 20 frames repeats after 10 ms), then released, places nothing; its next press
# places a cube.
"$xprobe" repeat "$window" 10 || fail "the key repeat could not be set"
xdotool keydown e
until_help closed
wait_for_frames 20
xdotool keyup e
wait_for_frames 4
[ "$(count_lines "Use key pressed")" -eq 0 ] || fail "the closing key also acted"
[ "$(grep -c '^serializedString:' "$output" || true)" -eq 0 ] || fail "the closing key placed a cube"
hold_key e 2
wait_for_lines "Use key pressed" 1
wait_for_scene_lines 1

xdotool key F1
until_help open
xdotool key Escape
until_help closed
wait_for_frames 2
kill -0 "$editor_pid" 2>/dev/null || fail "Escape quit instead of closing the controls"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
