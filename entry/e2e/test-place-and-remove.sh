# With the pointer at the window centre the camera looks along +x from the origin after its first step, so
# the cursor stands in cell (6, 0, 0). A click places a white cube there and the scene line follows; a second
# click removes it; the e key does the same, acting only on release. The scene line lists the placed cubes.
source "$(dirname "$0")/common.sh"

with_cube='{"cubes": [[6,0,0,255,255,255]]}'
without_cube='{"cubes": []}'

start_display
start_editor
wait_for_window
wait_for_first_frame

hold_mouse_button
wait_for_scene_lines 1
[ "$(scene_line 1)" = "$with_cube" ] || fail "scene after the first click: $(scene_line 1)"
[ "$(count_lines "objectsContext->addObject(cube);")" -eq 1 ] || fail "the click did not add exactly one cube"
expect_line "Use key pressed"

hold_mouse_button
wait_for_scene_lines 2
[ "$(scene_line 2)" = "$without_cube" ] || fail "scene after the second click: $(scene_line 2)"
[ "$(count_lines "objectsContext->removeObject(cube);")" -eq 1 ] || fail "the second click did not remove the cube"

# Held: reported every frame, nothing placed until the release.
pressed_before=$(count_lines "Use key pressed")
xdotool keydown e
wait_for_lines "Use key pressed" $((pressed_before + 10))
[ "$(grep -c '^serializedString:' "$output")" -eq 2 ] || fail "the e key acted while held"
xdotool keyup e
wait_for_scene_lines 3
[ "$(scene_line 3)" = "$with_cube" ] || fail "scene after the e key: $(scene_line 3)"
[ "$(count_lines "objectsContext->addObject(cube);")" -eq 2 ] || fail "the e key did not add one cube"

pressed_before=$(count_lines "Use key pressed")
xdotool keydown e
wait_for_lines "Use key pressed" $((pressed_before + 1))
xdotool keyup e
wait_for_scene_lines 4
[ "$(scene_line 4)" = "$without_cube" ] || fail "scene after the second e key: $(scene_line 4)"
[ "$(count_lines "objectsContext->removeObject(cube);")" -eq 2 ] || fail "the e key did not remove the cube"

wait_for_frames 10
[ "$(grep -c '^serializedString:' "$output")" -eq 4 ] || fail "more scene lines than placements and removals"
xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
