# "-" reads the scene from standard input to its end, as at the end of a pipeline: the cubes are drawn and
# the editor goes on as with a scene argument, saving nothing anywhere.
source "$(dirname "$0")/common.sh"

start_display
scene='{"cubes":[[8,2,-3,255,0,0],[10,-2,2,0,255,0]]}'
printf '%s\n' "$scene" >"$work/input.json"

start_editor_reading "$work/input.json" -
wait_for_window
wait_for_first_frame
expect_line "ARGUMENT:-"
expect_line "Deserialize JSON: $scene"
# Red and green near faces, the cursor, the background.
expected=$'230 0 0\n0 230 0\n230 230 230\n0 0 0'
until_pixels "$expected" 350,126 641,365 555,245 100,500 ||
    fail "window pixels (red, green, cursor, background): $(tr '\n' ';' <<<"$pixels")"
click_and_wait_for_scene
[ "$line" = '{"cubes": [[8,2,-3,255,0,0],[10,-2,2,0,255,0],[6,0,0,255,255,255]]}' ] || fail "scene after a click: $line"
xdotool key Escape
wait_for_editor_exit
expect_status 10
[ "$(grep -c '^Scene file ' "$output" || true)" -eq 0 ] || fail "a scene file was mentioned"
[ "$(ls -A "$work" | grep -vxF -e input.json -e stdout -e stderr -e display -e xvfb.log -c || true)" -eq 0 ] ||
    fail "files were written: $(ls -A "$work")"

# An empty standard input is a text that is not JSON: reported, and the editor starts empty.
start_editor_reading /dev/null -
wait_for_window
wait_for_first_frame
grep -q '^\[json.exception.parse_error.101\] ' "$output" || fail "no parse error for an empty standard input"
xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
