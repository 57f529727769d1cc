# The panels with real X input: F3 goes to the orbit view, whose free pointer they need, and shows them; a GIMP palette dropped on the window is
# the colours panel's palette and opens no scene; a click on its blue makes blue current without placing, and a
# click over the scene still places; a click on red and on the tools panel's paint button repaints the cube,
# the undo button takes that back, and clicks on the history's steps redo and undo up to them; each checked in
# the scene file; a path typed into the file panel saves a copy there, its keys acting on nothing else.
# Where the panels stand: the tools panel's buttons two a row from 16,90 (paint 100,147, undo 100,170), the
# palette's swatches in a row from 757,376, 30 pixels apart; the history's steps from 420,233, 17 pixels apart,
# those to redo 3 pixels lower for the line above them; the file panel's path field at 497,101, its copy button
# at 475,124; the models panel's rows, with two models, at 504 and 527 (the box at 928, the name from 948), its
# button at 950,550.
source "$(dirname "$0")/common.sh"

start_display
scene=$work/house.json
echo '{"cubes": []}' >"$scene"
printf 'GIMP Palette\nName: Four\nColumns: 4\n#\n255   0   0\tRed\n  0 160   0\tGreen\n  0   0 255\tBlue\n250 200  40\tGold\n' \
    >"$work/four.gpl"

start_editor "@house.json"
wait_for_window
wait_for_first_frame

xdotool key F3
wait_for_lines "Orbit view" 1
wait_for_lines "Panels shown" 1
timeout "$wait_limit" "$xprobe" drop "$window" "$work/four.gpl" || fail "the window did not take the palette"
wait_for_lines "Palette Four: 4 colours from $work/four.gpl" 1

click_at() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

# Held over the panel while the editor takes a key, the button reaches no placement.
xdotool mousemove --window "$window" 817 376 mousedown 1
xdotool key 9
wait_for_lines "No picked or typed color yet" 1
xdotool mouseup 1
wait_for_lines "Panel color #0000FF" 1
[ "$(count_lines "Use key pressed")" -eq 0 ] || fail "the press on the panel reached the scene"
# In the orbit view a click aims through the pointer: at the centre, at the cell six units ahead.
xdotool mousemove --window "$window" 512 288
click_and_wait_for_scene
[ "$line" = '{"cubes": [[5,0,0,0,0,255]]}' ] || fail "the click on the palette placed, or blue was not current: $line"
wait_for_file "$scene" "$line"

click_at 757 376
wait_for_lines "Panel color #FF0000" 1
click_at 100 147
wait_for_scene_lines 2
[ "$(scene_line 2)" = '{"cubes": [[5,0,0,255,0,0]]}' ] || fail "the paint button: $(scene_line 2)"
wait_for_file "$scene" '{"cubes": [[5,0,0,255,0,0]]}'
click_at 100 170
wait_for_lines "Undo repaint at 5,0,0" 1
wait_for_file "$scene" '{"cubes": [[5,0,0,0,0,255]]}'
# The history lists the placement to undo, then the repaint to redo; a click on the placement, once the repaint
# is made again, takes back both.
click_at 420 253
wait_for_lines "Redo repaint at 5,0,0" 1
wait_for_file "$scene" '{"cubes": [[5,0,0,255,0,0]]}'
click_at 420 233
wait_for_lines "Undo placement at 5,0,0" 1
[ "$(count_lines "Undo repaint at 5,0,0")" -eq 2 ] || fail "the click on the oldest step did not undo the latest first"
wait_for_file "$scene" '{"cubes": []}'
[ "$(count_lines "Opened $work/four.gpl")" -eq 0 ] || fail "the palette was opened as a scene"

# Typed into the file panel's field, "copy.json" goes to the field alone: c copies no box, p picks nothing.
click_at 497 101
xdotool type copy.json
click_at 475 124
wait_for_lines "Copy saved to copy.json" 1
[ "$(count_lines "No box marked: b marks a corner")" -eq 0 ] || fail "a key typed into the field reached the scene"
wait_for_file "$work/copy.json" '{"cubes": []}'

# The models panel, at the bottom right, with a second model: a click on the first's name makes it current, one
# on the second's box makes that current and hides it, the button adds a third; each a press of its key.
xdotool key n
wait_for_lines "New: model 2/2 model 2" 1
click_at 970 504
wait_for_lines "Current: model 1/2" 1
click_at 928 527
wait_for_lines "Hidden: model 2/2 model 2" 1
click_at 950 550
wait_for_lines "New: model 3/3 model 3" 1
grep -q '"models": \[.*"model 2".*"shown": false' "$scene" || fail "the hidden model was not saved: $(cat "$scene")"

xdotool key F3
wait_for_lines "Panels hidden" 1
# The paint button's place is the scene's again: a click there acts on the scene.
pressed=$(count_lines "Use key pressed")
xdotool mousemove --window "$window" 100 147 mousedown 1
wait_for_lines "Use key pressed" $((pressed + 1))
xdotool mouseup 1
xdotool key F2
wait_for_lines "Fly view" 1
xdotool mousemove --window "$window" 512 288
# Only a held pointer is put back at the centre, which is what counting frames sees.
wait_for_frames 2

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
