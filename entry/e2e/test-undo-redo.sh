# Undo and redo with real keys. The scene opens with one red cube out of the way; turning the camera by moving
# the pointer puts each of three placements in its own cell. Each undo or redo writes the scene line of the
# step it returns to; undo stops at the opened scene, and a new change after an undo drops the redo.
source "$(dirname "$0")/common.sh"

opened='{"cubes": [[0,9,0,255,0,0]]}'

start_display
start_editor "$opened"
wait_for_window
wait_for_first_frame

lines=0
# place POINTER_X : turns the camera by moving the pointer right of the centre, then clicks
place() {
    xdotool mousemove --window "$window" "$1" 288
    hold_mouse_button
    lines=$((lines + 1))
    wait_for_scene_lines $lines
}
# press CHORD : one xdotool chord, pressed and released at once; sets line to the scene line it wrote
press() {
    xdotool key "$1"
    lines=$((lines + 1))
    wait_for_scene_lines $lines
    line=$(scene_line $lines)
}
# press_without_change CHORD TRACE : the chord is taken, says TRACE, and writes no scene line
press_without_change() {
    local before
    before=$(count_lines "$2")
    xdotool key "$1"
    wait_for_lines "$2" $((before + 1))
    [ "$(grep -c '^serializedString:' "$output")" -eq $lines ] || fail "$1 changed the scene"
}

place 512
place 542
place 572
one=$(scene_line 1)
two=$(scene_line 2)
three=$(scene_line 3)
[ "$(grep -o '\],\[' <<<"$three" | wc -l)" -eq 3 ] || fail "three placements did not give four cubes: $three"

press ctrl+z
[ "$line" = "$two" ] || fail "first undo: $line, wanted $two"
press Control_R+z
[ "$line" = "$one" ] || fail "second undo (right Ctrl): $line, wanted $one"
press ctrl+y
[ "$line" = "$two" ] || fail "redo: $line, wanted $two"
press ctrl+shift+z
[ "$line" = "$three" ] || fail "redo with Shift: $line, wanted $three"

press ctrl+z
press ctrl+z
press ctrl+z
[ "$line" = "$opened" ] || fail "undoing every placement: $line, wanted the opened $opened"
press_without_change ctrl+z "Nothing to undo"

place 512
placed=$(scene_line $lines)
press_without_change ctrl+y "Nothing to redo"
[ "$(grep -c '^Undo placement at ' "$output")" -eq 5 ] || fail "a chord did not undo exactly once"
[ "$(grep -c '^Redo placement at ' "$output")" -eq 2 ] || fail "a chord did not redo exactly once"

# Left Ctrl held for ten frames before the Z of an undo chord, as a person presses it, and held on after it,
# leaves the camera where it was when Ctrl went down: twenty frames later the cursor is still in the cell of
# the cube just taken back, where the frames before the Z alone would have sunk the camera a cell.
xdotool keydown Control_L
wait_for_frames 10
press z
pressed=$(count_lines "Use key pressed")
xdotool mousedown 1
wait_for_lines "Use key pressed" $((pressed + 20))
xdotool mouseup 1
lines=$((lines + 1))
wait_for_scene_lines $lines
xdotool keyup Control_L
[ "$(scene_line $lines)" = "$placed" ] ||
    fail "the camera moved while Ctrl was held: $(scene_line $lines)"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
