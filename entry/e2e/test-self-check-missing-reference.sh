# The self-check reads its reference image from the working directory, else from ../share/voxmere beside the
# program's folder, else from beside the program. A build tree's program has it beside itself and passes from an
# empty folder; a copy of the program with the reference nowhere ends with status 1 and names the file.
source "$(dirname "$0")/common.sh"

start_display
run_editor -defaultTestRunner
expect_status 0
expect_line "ScrenshotValidator - screenshot checks passed"

mkdir "$work/alone"
cp "$editor" "$work/alone/voxmere-editor"
editor=$work/alone/voxmere-editor
run_editor -defaultTestRunner
expect_status 1
expect_line "No image at path: com.voxmere.screenshots.perfect.graphics"
[ "$(grep -c 'ScrenshotValidator\|ScreenshotValidator' "$output" || true)" -eq 0 ] || fail "something was compared"
echo "PASS"
