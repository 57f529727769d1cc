# Digits and a typed colour with real keys. 9 has no colour before one is picked or typed; 3 selects cyan,
# and a click places a cyan cube. Enter opens the colour entry, which takes every key: s, a, d and e type
# instead of moving or placing, and Enter says why "sade" is no colour. Backspace takes the four back,
# "#8B4513" and Enter make it the current colour, and the cursor has not moved: a click removes the cyan
# cube and the next places a brown one. Escape closes an entry without quitting, and 1 selects white for the
# cube placed after the brown one is removed.
source "$(dirname "$0")/common.sh"

start_display
start_editor
wait_for_window
wait_for_first_frame

xdotool key 9
wait_for_lines "No picked or typed color yet" 1
xdotool key 3
wait_for_lines "Selected color 3" 1
click_and_wait_for_scene
[ "$line" = '{"cubes": [[6,0,0,0,255,255]]}' ] || fail "a cube of palette colour 3: $line"

pressed=$(count_lines "Use key pressed")
xdotool key Return
xdotool type sade
xdotool key Return
wait_for_lines "Color entry: 's' is not a hex digit" 1
xdotool key BackSpace BackSpace BackSpace BackSpace
xdotool type '#8B4513'
xdotool key Return
wait_for_lines "Typed color #8B4513" 1
[ "$(count_lines "Use key pressed")" -eq "$pressed" ] || fail "e placed while typing"
click_and_wait_for_scene
[ "$line" = '{"cubes": []}' ] || fail "the camera moved while typing: $line"
click_and_wait_for_scene
[ "$line" = '{"cubes": [[6,0,0,139,69,19]]}' ] || fail "a cube of the typed colour: $line"

xdotool key Return
xdotool type 12
xdotool key Escape
wait_for_frames 4
kill -0 "$editor_pid" 2>/dev/null || fail "Escape in the colour entry quit the editor"
xdotool key 1
wait_for_lines "Selected color 1" 1
click_and_wait_for_scene
click_and_wait_for_scene
[ "$line" = '{"cubes": [[6,0,0,255,255,255]]}' ] || fail "a white cube after closing the entry: $line"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
