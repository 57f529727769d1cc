# A scene file of 32,768 cubes (several times what the kernel lets a single argument hold) opens, is drawn,
# and is saved whole after a change. Loading that many cubes takes a while, so this test waits long.
source "$(dirname "$0")/common.sh"

wait_limit=${VOXMERE_E2E_LARGE_WAIT_LIMIT:-800}
editor_time_limit=$((wait_limit + 100))
start_display

# A blue block of 32 by 32 by 32 cells from x = 7 on, just beyond the cursor cell (6, 0, 0): seen from the
# start it fills the window around the cursor.
scene=$work/block.json
awk 'BEGIN {
    printf "{\"cubes\": ["
    for (x = 7; x < 39; x++) for (y = -16; y < 16; y++) for (z = -16; z < 16; z++)
        printf "%s[%d,%d,%d,0,0,255]", (n++ ? "," : ""), x, y, z
    printf "]}\n"
}' >"$scene"
[ "$(stat -c %s "$scene")" -gt 131072 ] || fail "the scene file is smaller than an argument may be"

started=$SECONDS
start_editor "@block.json"
wait_for_window
expected=$'230 230 230\n0 0 230\n0 0 230\n0 0 230'
until_pixels "$expected" 555,245 100,500 900,50 1023,575 ||
    fail "window pixels (cursor, block x3): $(tr '\n' ';' <<<"$pixels")"
echo "32,768 cubes loaded and drawn in $((SECONDS - started)) s"
[ "$(count_lines "objectsContext->addObject(cube);")" -eq 32768 ] || fail "not every cube was placed"
[ "$(grep -c '^Scene file ' "$output" || true)" -eq 0 ] || fail "the file was not opened quietly"

click_and_wait_for_scene
[[ $line == '{"cubes": [[7,-16,-16,0,0,255],'*',[38,15,15,0,0,255],[6,0,0,255,255,255]]}' ]] ||
    fail "scene after a click: ${line:0:100} ... ${line: -100}"
[ "$(grep -o '\],\[' <<<"$line" | wc -l)" -eq 32768 ] || fail "the scene after a click does not hold 32,769 cubes"
xdotool key Escape
wait_for_editor_exit
expect_status 10
[ "$(cat "$scene")" = "$line" ] || fail "the file does not hold the scene after the click"
echo "PASS"
