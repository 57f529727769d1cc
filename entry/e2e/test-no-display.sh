# Without a usable X display an interactive run ends at once with status 1 and says why, instead of running
# on without a window; the self-check still runs, drawing offscreen.
source "$(dirname "$0")/common.sh"

message="No display: set DISPLAY to an X display (for example one made by Xvfb)"
cp "$reference" "$work/com.voxmere.screenshots.perfect.graphics"
unset DISPLAY

for display in none :9999; do
    [ "$display" = none ] || export DISPLAY=$display
    started=$SECONDS
    run_editor
    expect_status 1
    [ "$(grep -cxF "$message" "$errors" || true)" -eq 1 ] || fail "no display message with DISPLAY=$display"
    # Generous for the sanitizer build; without the check the editor runs until its time limit.
    [ $((SECONDS - started)) -lt 20 ] || fail "the editor took $((SECONDS - started)) s to give up"
done

# The self-check is not refused: it draws offscreen and compares (Mesa's offscreen frame is not the reference's
# to the pixel, so only that it got as far as the comparison is checked).
unset DISPLAY
run_editor -defaultTestRunner
[ "$status" -eq 0 ] || [ "$status" -eq 1 ] || fail "self-check without a display: status $status"
expect_line "screenshotWidth: 1024 ; screenshotHeight: 576"
[ "$(grep -cxF "$message" "$errors" || true)" -eq 0 ] || fail "the self-check was refused without a display"
echo "PASS"
