# The box keys with real keys: b marks a corner at the cursor, flying right and up takes the box's other corner
# two cells or more each way (as the camera keys' test finds), then f fills it, h finds its sides full, r paints it in the next colour, c copies it, v
# pastes the copy higher up, x clears the box, m cycles the mirror, and Escape drops the box before it quits.
# Each key acts once, and each change writes one scene line.
source "$(dirname "$0")/common.sh"

start_display
start_editor '{"cubes": []}'
wait_for_window
wait_for_first_frame

lines=0
# press KEY LINE : the key, pressed and released at once, writes LINE (a prefix) once more
press() {
    local before
    before=$(grep -c "^$2" "$output" || true)
    xdotool key "$1"
    local deadline=$((SECONDS + wait_limit))
    until [ "$(grep -c "^$2" "$output" || true)" -gt "$before" ]; do
        kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended after $1"
        [ $SECONDS -lt $deadline ] || fail "$1 did not write '$2'"
        sleep 0.05
    done
}
# changes KEY NAME : the key makes one step of its changes, which writes one scene line
changes() {
    press "$1" "$2: "
    lines=$((lines + 1))
    wait_for_scene_lines $lines
}
# cubes_in N : the number of cubes in scene line N
cubes_in() { scene_line "$1" | grep -o '\[-\?[0-9]*,' | wc -l; }

press b "Box corner at 6,0,0"
hold_key d 20
hold_key space 20
changes f Fill
filled=$(cubes_in $lines)
[ "$filled" -ge 9 ] || fail "the fill placed $filled cubes: $(scene_line $lines)"
press h "Hollow: 0 changes"
# The next colour, by one notch of the wheel.
xdotool click 4
wait_for_lines "Change color forward" 1
changes r Paint
[ "$(cubes_in $lines)" -eq "$filled" ] || fail "painting changed the number of cubes: $(scene_line $lines)"
press c "Copied $filled cubes"
# Higher up, where the copy goes.
hold_key space 20
changes v Paste
[ "$(cubes_in $lines)" -gt "$filled" ] || fail "the paste added no cubes: $(scene_line $lines)"
press m "Mirror across x through cell "
press m "Mirror across z through cell "
press m "Mirror off"
changes x Clear

for line in "Box corner at " "Fill: " "Hollow: " "Paint: " "Copied " "Paste: " "Clear: " "Mirror across x" \
    "Mirror across z" "Mirror off"; do
    [ "$(grep -c "^$line" "$output")" -eq 1 ] || fail "'$line' written $(grep -c "^$line" "$output") times"
done
[ "$(grep -c '^serializedString:' "$output")" -eq $lines ] || fail "a key wrote more than one scene line"

xdotool key Escape
wait_for_lines "Box dropped" 1
wait_for_frames 4
kill -0 "$editor_pid" 2>/dev/null || fail "Escape with a box marked ended the editor"
xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
