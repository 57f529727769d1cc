# A reference that differs from the first frame in one pixel fails the self-check with status 1 and the three
# mismatch lines, wherever the pixel is: in the middle, inside the cursor cube, in the last row, in the last
# column, in the bottom-right corner.
source "$(dirname "$0")/common.sh"

start_display

# x y, the frame's colour there, the colour written into the reference
cases=(
    "300 300 0,0,0 0,0,1"
    "560 240 255,255,0 255,255,1"
    "700 575 0,0,0 1,0,0"
    "1023 100 0,0,0 0,1,0"
    "1023 575 0,0,0 0,0,1"
)
describe() { IFS=, read -r r g b <<<"$1"; echo "red: $r green: $g blue: $b alpha: 255"; }

for case in "${cases[@]}"; do
    read -r x y frame_colour changed_colour <<<"$case"
    cp "$reference" "$work/com.voxmere.screenshots.perfect.graphics"
    "$pngpixel" "$work/com.voxmere.screenshots.perfect.graphics" "$x" "$y" ${changed_colour//,/ } ||
        fail "could not change pixel $x,$y"
    run_editor -defaultTestRunner
    expect_status 1
    expected="ScreenshotValidator - screenshots are not equal at x$x y $y
screenshot pixel: $(describe "$frame_colour")
perfect screenshot pixel: $(describe "$changed_colour")
 failed - empty scene screenshot is invalid - error 4"
    actual=$(grep -A 3 '^ScreenshotValidator - screenshots are not equal at ' "$output") || true
    [ "$actual" = "$expected" ] || fail "pixel $x,$y: got
$actual"
    echo "pixel $x,$y detected"
done
echo "PASS"
