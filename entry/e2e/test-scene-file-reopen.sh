# @PATH opens a scene file and every change is saved to it: a new file is announced and created at the first
# change; started again with the same file, the editor draws and prints the same cubes. The camera rises
# first, so that the saved cube stands above the cursor of the second run, at a place of its own on screen.
source "$(dirname "$0")/common.sh"

start_display
scene=$work/scene.json

start_editor "@scene.json"
wait_for_window
wait_for_first_frame
expect_line "Scene file $scene does not exist yet: it is created at the first change"
[ ! -e "$scene" ] || fail "the file was created before any change"

changes=0
# place_or_remove : a click at the cursor; sets line to the scene printed after it, which is saved too
place_or_remove() {
    hold_mouse_button
    changes=$((changes + 1))
    wait_for_scene_lines $changes
    line=$(scene_line $changes)
    wait_for_file "$scene" "$line"
}

# Rise a little at a time until the cursor cell is one or two above the start, reading it from a cube
# placed there and removed again.
y=0
for attempt in $(seq 1 20); do
    if [ "$y" -gt 2 ]; then hold_key ctrl 4; else hold_key space 4; fi
    place_or_remove
    [[ $line =~ ^\{\"cubes\":\ \[\[6,(-?[0-9]+),0,255,255,255\]\]\}$ ]] || fail "cursor cube: $line"
    y=${BASH_REMATCH[1]}
    place_or_remove
    [ "$line" = '{"cubes": []}' ] || fail "not removed: $line"
    if [ "$y" -ge 1 ] && [ "$y" -le 2 ]; then break; fi
done
[ "$y" -ge 1 ] && [ "$y" -le 2 ] || fail "the cursor did not settle one or two cells up (at $y)"

xdotool click 4
wait_for_lines "Change color forward" 1
place_or_remove
saved="{\"cubes\": [[6,$y,0,255,255,0]]}"
[ "$line" = "$saved" ] || fail "yellow cube: $line"
xdotool key Escape
wait_for_editor_exit
expect_status 10
wait_for_file "$scene" "$saved"
[ "$(ls -A "$work" | grep -c '^\.scene\.json\.')" -eq 0 ] || fail "files left beside the scene: $(ls -A "$work")"

start_editor "@$scene"
wait_for_window
wait_for_first_frame
expect_line "Deserialize JSON: {\"cubes\":[[6,$y,0,255,255,0]]}"
[ "$(grep -c "^Scene file " "$output" || true)" -eq 0 ] || fail "the file was not opened quietly"
# Near face of cell (6, y, 0): columns 512-598, rows 288-86(y+1) to 288-86y; the cursor's 512-598 x 202-288.
expected=$'230 230 0\n230 230 230\n0 0 0'
until_pixels "$expected" 555,$((288 - 86 * y - 43)) 555,245 100,500 ||
    fail "window pixels (saved cube, cursor, background): $(tr '\n' ';' <<<"$pixels")"

changes=0
place_or_remove
[ "$line" = "{\"cubes\": [[6,$y,0,255,255,0],[6,0,0,255,255,255]]}" ] || fail "scene after a click: $line"
"$xprobe" close "$window" || fail "could not ask the window to close"
wait_for_editor_exit
expect_status 10
wait_for_file "$scene" "$line"
echo "PASS"
