# A scene given as the first argument is rebuilt on the first frame.
#  1. With the self-check switch as well, the first frame's own screenshot is compared with the reference of
#     the empty scene: the first pixel that differs is the top-left corner of the loaded blue cube at cell
#     (-2, 1, -7), seen from the origin along -z (top edge at row 115.9, left edge at column 339.9).
#  2. In an interactive run (camera along +x after its first step) the loaded cubes are on screen where the
#     projection puts them, next to the white cursor in cell (6, 0, 0); the argument is echoed twice.
source "$(dirname "$0")/common.sh"

start_display
cp "$reference" "$work/com.voxmere.screenshots.perfect.graphics"

run_editor '{"cubes":[[-2,1,-7,0,0,255]]}' -defaultTestRunner
expect_status 1
expect_line 'Deserialize JSON: {"cubes":[[-2,1,-7,0,0,255]]}'
mismatch=$(grep -A 2 '^ScreenshotValidator - screenshots are not equal at ' "$output") || fail "no mismatch reported"
[[ $mismatch =~ not\ equal\ at\ x(339|340)\ y\ (115|116)$'\n'screenshot\ pixel:\ red:\ 0\ green:\ 0\ blue:\ ([0-9]+)\ alpha:\ 255$'\n'perfect\ screenshot\ pixel:\ red:\ 0\ green:\ 0\ blue:\ 0\ alpha:\ 255$ ]] ||
    fail "mismatch: $mismatch"
[ "${BASH_REMATCH[3]}" -gt 0 ] || fail "the first differing pixel is not blue: $mismatch"
expect_line " failed - empty scene screenshot is invalid - error 4"

scene='{"cubes":[[8,2,-3,255,0,0],[10,-2,2,0,255,0]]}'
start_editor "$scene"
wait_for_window
wait_for_first_frame
wait_for_lines "objectsContext->addObject(cube);" 2
[ "$(count_lines "ARGUMENT:$scene")" -eq 2 ] || fail "the scene argument is not echoed twice"
[[ $(sed -n 1p "$output") == *" argc: 2 argv:0x"* ]] || fail "start line: $(sed -n 1p "$output")"
[ "$(count_lines "objectsContext->addObject(cube);")" -eq 2 ] || fail "the scene did not add two cubes"

# Centres of the near faces: red 318-383 x 94-159, green 615-667 x 340-391, cursor 512-598 x 202-288.
expected=$'230 0 0\n0 230 0\n230 230 230\n0 0 0\n0 0 0\n0 0 0'
until_pixels "$expected" 350,126 641,365 555,245 100,500 900,50 1023,575 ||
    fail "window pixels (red, green, cursor, background x3): $(tr '\n' ';' <<<"$pixels")"

xdotool key Escape
wait_for_editor_exit
expect_status 10

run_editor 'not a scene' -defaultTestRunner
expect_status 0
grep -q '^\[json.exception.parse_error.101\] ' "$output" || fail "no parse error for a text that is not JSON"
expect_line "ScrenshotValidator - screenshot checks passed"
echo "PASS"
