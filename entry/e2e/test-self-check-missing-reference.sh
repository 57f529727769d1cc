# Without the reference image in the working directory the self-check ends with status 1 and names the file.
source "$(dirname "$0")/common.sh"

start_display
run_editor -defaultTestRunner
expect_status 1
expect_line "No image at path: com.voxmere.screenshots.perfect.graphics"
[ "$(grep -c 'ScrenshotValidator\|ScreenshotValidator' "$output" || true)" -eq 0 ] || fail "something was compared"
echo "PASS"
