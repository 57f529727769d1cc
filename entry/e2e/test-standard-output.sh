# Standard output that is closed, read by a program that goes away, or on a full disk does not stop the
# editor: it keeps taking placements and ends with status 10 on Escape. A failed write is reported once on
# standard error. Nothing can be read from standard output here, so the cursor colour shows how far the
# editor got: a wheel notch sent after a button event is taken in the same poll or a later one. Over a free cell
# the cursor cube shows the colour; over the placed cube the cube stays in view and the cursor's corner marks
# show it.
source "$(dirname "$0")/common.sh"

failure_line="Writing to standard output failed"
cursor=555,245
corner_mark=503,210

# cursor_shows "R G B" "R G B" : until the cursor's cell and its corner marks on screen have those colours
cursor_shows() {
    until_pixels "$1"$'\n'"$2" "$cursor" "$corner_mark" || fail "the cursor is not $1 and $2 but $pixels"
}

# A cube placed and removed, each button event followed by a wheel notch and watched through its colour.
place_and_remove() {
    local cells=("230 230 0" "230 230 0" "230 230 0" "230 0 230")
    local marks=("0 0 0" "0 255 255" "0 255 0" "0 0 0")
    local step=0
    for button in mousedown mouseup mousedown mouseup; do
        xdotool "$button" 1 click 4
        cursor_shows "${cells[$step]}" "${marks[$step]}"
        step=$((step + 1))
    done
}

# editor_process : the editor's own process, started by timeout
editor_process() {
    pgrep -P "$editor_pid" | head -n 1
}

# run_case NAME : the editor, already started, through a placement and a removal to its exit key
run_case() {
    wait_for_window
    cursor_shows "230 230 230" "0 0 0"
    place_and_remove
    xdotool key Escape
    wait_for_editor_exit
    expect_status 10
    reports=$(grep -c "^$failure_line" "$errors" || true)
}

start_display

(cd "$work" && exec timeout -k 5 "$editor_time_limit" "$editor" >&- 2>"$errors") &
editor_pid=$!
wait_for_window
[ "$(readlink "/proc/$(editor_process)/fd/1")" = /dev/null ] || fail "closed standard output is not /dev/null"
run_case
[ "$reports" -eq 0 ] || fail "a write to /dev/null was reported as failed"

(cd "$work" && exec timeout -k 5 "$editor_time_limit" "$editor" 2>"$errors" | head -c 1 >/dev/null) &
editor_pid=$!
run_case
[ "$reports" -eq 1 ] || fail "the reader that went away was reported $reports times"
grep -q "^$failure_line (Broken pipe)" "$errors" || fail "the report does not give the reason"

(cd "$work" && exec timeout -k 5 "$editor_time_limit" "$editor" >/dev/full 2>"$errors") &
editor_pid=$!
run_case
[ "$reports" -eq 1 ] || fail "the full disk was reported $reports times"
grep -q "^$failure_line (No space left on device)" "$errors" || fail "the report does not give the reason"
echo "PASS"
