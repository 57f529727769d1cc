# Models with real keys: N adds a model that the next placement goes into, ] goes round to the first, I hides it
# so that a click into it is refused, and the scene file keeps both models and which cube is whose.
source "$(dirname "$0")/common.sh"

start_display
printf '{"cubes": [[8,2,-3,255,0,0]]}' >"$work/figure.json"
start_editor "@figure.json"
wait_for_window
wait_for_first_frame

xdotool key n
wait_for_lines "New: model 2/2 model 2" 1
click_and_wait_for_scene
[ "$line" = '{"cubes": [[8,2,-3,255,0,0],[6,0,0,255,255,255]]}' ] || fail "scene after placing into model 2: $line"
xdotool key bracketright
wait_for_lines "Current: model 1/2" 1
xdotool key i
wait_for_lines "Hidden: model 1/2" 1
models='"models": [{"name": "", "shown": false, "translation": [0,0,0]}, {"name": "model 2", "shown": true, "translation": [0,0,0]}]'
wait_for_file "$work/figure.json" \
    "{\"cubes\": [[8,2,-3,255,0,0],[6,0,0,255,255,255]], $models, \"cubeModels\": [[0,1],[1,1]]}"

# The cube at the cursor is model 2's: the hidden current model takes no change, a shown one no other's cube.
hold_mouse_button
wait_for_lines "Not changed: the current model is hidden (model 1/2); I shows it" 1
xdotool key i
wait_for_lines "Shown: model 1/2" 1
hold_mouse_button
wait_for_lines "Not changed: the cube is another model's; [ and ] choose the current model" 1
xdotool key bracketright
wait_for_lines "Current: model 2/2 model 2" 1
click_and_wait_for_scene
[ "$line" = '{"cubes": [[8,2,-3,255,0,0]]}' ] || fail "scene after removing model 2's cube: $line"
xdotool key Escape
wait_for_editor_exit
expect_status 10
[ "$(grep -c '^serializedString:' "$output")" -eq 2 ] || fail "a click changed another model's cube"
echo "PASS"
