# Shared by the end-to-end tests, which source it as: test-NAME.sh EDITOR XPROBE PNGPIXEL REFERENCE
# Each test gets its own virtual X server the size of the editor window, so the window covers the screen
# and the pointer starts at its centre, and its own working directory with a copy of the reference image.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../testing/virtual-display.sh"

editor=$1
xprobe=$2
pngpixel=$3
reference=$4

# Generous for the sanitizer build; a hung editor is killed and fails the test.
editor_time_limit=${VOXMERE_E2E_EDITOR_TIME_LIMIT:-120}
wait_limit=${VOXMERE_E2E_WAIT_LIMIT:-60}

work=$(mktemp -d)
output=$work/stdout
errors=$work/stderr
editor_pid=""
window=""

cleanup() {
    if [ -n "$editor_pid" ] && kill -0 "$editor_pid" 2>/dev/null; then
        kill "$editor_pid" 2>/dev/null || true
        wait "$editor_pid" 2>/dev/null || true
    fi
    stop_virtual_display
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    if [ -f "$output" ]; then
        echo "--- editor standard output (last 60 lines)"
        tail -n 60 "$output"
    fi
    if [ -s "$errors" ]; then
        echo "--- editor standard error (last 30 lines)"
        tail -n 30 "$errors"
    fi
    exit 1
}

# start_display [WIDTHxHEIGHT] : the test's own X server, the editor window's size unless told
start_display() {
    start_virtual_display "$@"
    # SDL drops a click that it handles within 10 ms of the window's focus event; on a busy machine the first
    # poll can handle both at once, and the test's first click would vanish.
    export SDL_MOUSE_FOCUS_CLICKTHROUGH=1
}

# start_editor ARGUMENTS... : the editor in the working directory, in the background
start_editor() {
    (cd "$work" && exec timeout -k 5 "$editor_time_limit" "$editor" "$@" >"$output" 2>"$errors") &
    editor_pid=$!
}

# run_editor ARGUMENTS... : the editor to its end; sets status
run_editor() {
    status=0
    (cd "$work" && exec timeout -k 5 "$editor_time_limit" "$editor" "$@" >"$output" 2>"$errors") || status=$?
}

# wait_for_editor_exit: sets status to the editor's exit status
wait_for_editor_exit() {
    status=0
    wait "$editor_pid" || status=$?
    editor_pid=""
}

wait_for_window() {
    window=$(timeout "$wait_limit" xdotool search --sync --onlyvisible --name '^VostrelEngineGameToolkitPelmo$' |
        head -n 1) || true
    [ -n "$window" ] || fail "no editor window appeared"
    # Keys go to the window under the pointer; keep the pointer at the window centre so the camera stays put.
    xdotool mousemove --window "$window" 512 288
}

# count_lines TEXT : how many output lines are exactly TEXT
count_lines() {
    grep -cxF -- "$1" "$output" || true
}

# wait_for_lines TEXT COUNT : until the output holds at least COUNT lines that are exactly TEXT
wait_for_lines() {
    local deadline=$((SECONDS + wait_limit))
    until [ "$(count_lines "$1")" -ge "$2" ]; do
        kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended while waiting for '$1'"
        [ $SECONDS -lt $deadline ] || fail "no line '$1' (wanted $2, got $(count_lines "$1"))"
        sleep 0.05
    done
}

# wait_for_scene_lines COUNT : until COUNT scene JSON lines have been written
wait_for_scene_lines() {
    local deadline=$((SECONDS + wait_limit))
    until [ "$(grep -c '^serializedString:' "$output" || true)" -ge "$1" ]; do
        kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended while waiting for scene line $1"
        [ $SECONDS -lt $deadline ] || fail "scene line $1 was not written"
        sleep 0.05
    done
}

# scene_line N : the JSON text of the Nth scene line
scene_line() {
    grep '^serializedString:' "$output" | sed -n "${1}p" | sed 's/^serializedString://'
}

# key_for_scene_line KEY N JSON WHAT : the key pressed, then scene line N must be JSON; WHAT names the failure
key_for_scene_line() {
    xdotool key "$1"
    wait_for_scene_lines "$2"
    [ "$(scene_line "$2")" = "$3" ] || fail "$4: $(scene_line "$2")"
}

# The editor polls once a frame and acts on the release of the use key or mouse button. A press and release
# that fall into one poll cancel out, so the button is held until the editor has reported it.
hold_mouse_button() {
    local pressed
    pressed=$(count_lines "Use key pressed")
    xdotool mousedown 1
    wait_for_lines "Use key pressed" $((pressed + 1))
    xdotool mouseup 1
}

# wait_for_frames COUNT : until the editor has taken its input COUNT more times (COUNT even). The pointer is
# pushed a pixel off the window centre and back, which tilts the view by a degree in between.
wait_for_frames() {
    timeout "$wait_limit" "$xprobe" frames "$window" "$1" || fail "the editor did not take $1 more frames"
}

# hold_key KEY FRAMES : the key held for at least FRAMES frames (even). Escape needs no holding: the editor
# keeps that request until it ends.
hold_key() {
    xdotool keydown "$1"
    wait_for_frames "$2"
    xdotool keyup "$1"
}

# hold_key_exactly KEY FRAMES : the key (an X key name: d, space, Control_L) held for FRAMES frames (even), give
# or take one, however busy the machine: xprobe presses and releases it round its count, so that a held key
# moves the camera a known distance
hold_key_exactly() {
    timeout "$wait_limit" "$xprobe" hold "$window" "$1" "$2" || fail "$1 was not held for $2 frames"
}

# The first frame has run once the camera and the cursor are in the scene and a later frame took input.
wait_for_first_frame() {
    wait_for_lines "DrovikIOPelmoSystemRenderer: object add - 0,0,0" 1
    wait_for_frames 2
}

# until_pixels EXPECTED POINTS... : until the window shows the expected colours at the points (one "R G B"
# line each); a busy machine may take a while to draw the next frame
until_pixels() {
    local expected=$1
    shift
    local deadline=$((SECONDS + wait_limit))
    pixels=""
    until [ "$pixels" = "$expected" ]; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
        pixels=$("$xprobe" pixels "$window" "$@") || return 1
    done
}

# wait_until COMMAND... : until COMMAND succeeds; false once the wait limit has passed
wait_until() {
    local deadline=$((SECONDS + wait_limit))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}

# point_grid X_FROM X_STEP X_TO Y_FROM Y_STEP Y_TO : window points "x,y", one a line, row after row
point_grid() {
    local x y
    for y in $(seq "$4" "$5" "$6"); do
        for x in $(seq "$1" "$2" "$3"); do
            echo "$x,$y"
        done
    done
}

# white_at POINTS... : whether the window is white at any of the points
white_at() {
    "$xprobe" pixels "$window" "$@" | grep -qx "255 255 255"
}

expect_status() {
    [ "$status" -eq "$1" ] || fail "exit status $status, expected $1"
}

expect_line() {
    [ "$(count_lines "$1")" -ge 1 ] || fail "no line '$1'"
}

# wait_for_file PATH TEXT : until the file holds exactly TEXT and a line end (a save is written in the background)
wait_for_file() {
    local deadline=$((SECONDS + wait_limit))
    until [ -f "$1" ] && [ "$(cat "$1")" = "$2" ] && [ "$(tail -c 1 "$1" | od -An -c | tr -d ' ')" = '\n' ]; do
        [ $SECONDS -lt $deadline ] || fail "$1 holds '$(cat "$1" 2>&1 | head -c 300)', wanted '$2'"
        sleep 0.05
    done
}

# wait_for_vox PATH TEXT : until the .vox file at PATH reads as the scene text TEXT, in any order of cubes (the
# models that follow them left out); needs convert, the converter's path
wait_for_vox() {
    local deadline=$((SECONDS + wait_limit))
    local wanted
    wanted=$(grep -o '\[[^][]*\]' <<<"$2" | sort)
    until [ -f "$1" ] && "$convert" "$1" "$work/read.json" >/dev/null 2>&1 &&
        [ "$(sed 's/]], "models".*/]]}/' "$work/read.json" | grep -o '\[[^][]*\]' | sort)" = "$wanted" ]; do
        [ $SECONDS -lt $deadline ] || fail "$1 reads as '$(cat "$work/read.json" 2>&1 | head -c 300)', wanted '$2'"
        sleep 0.05
    done
}

# wait_for_error_lines TEXT COUNT : until standard error holds at least COUNT lines that are exactly TEXT
wait_for_error_lines() {
    local deadline=$((SECONDS + wait_limit))
    until [ "$(grep -cxF -- "$1" "$errors" || true)" -ge "$2" ]; do
        kill -0 "$editor_pid" 2>/dev/null || fail "the editor ended while waiting for '$1' on standard error"
        [ $SECONDS -lt $deadline ] || fail "no error line '$1' (wanted $2)"
        sleep 0.05
    done
}

# start_editor_reading FILE ARGUMENTS... : start_editor with FILE on standard input
start_editor_reading() {
    local input=$1
    shift
    (cd "$work" && exec timeout -k 5 "$editor_time_limit" "$editor" "$@" <"$input" >"$output" 2>"$errors") &
    editor_pid=$!
}

# click_and_wait_for_scene : a click at the cursor; sets line to the scene printed after it (a long line may
# reach the output in parts)
click_and_wait_for_scene() {
    local lines
    lines=$(grep -c '^serializedString:' "$output" || true)
    hold_mouse_button
    wait_for_scene_lines $((lines + 1))
    local deadline=$((SECONDS + wait_limit))
    line=$(scene_line $((lines + 1)))
    until [[ $line == *']}' ]]; do
        [ $SECONDS -lt $deadline ] || fail "scene line $((lines + 1)) was not finished: ${line: -100}"
        sleep 0.1
        line=$(scene_line $((lines + 1)))
    done
}

# expect_one_more_failure PATH REASON : a click, then one more report on standard error that PATH was not saved
expect_one_more_failure() {
    local report="Scene not saved: Cannot write $1: $2"
    local reports
    reports=$(grep -cxF -- "$report" "$errors" || true)
    click_and_wait_for_scene
    wait_for_error_lines "$report" $((reports + 1))
}

# entries_behind_camera : the entries of 200 cubes of many colours behind the camera, out of its view
entries_behind_camera() {
    local entries="" x y z
    for x in $(seq -20 -11); do
        for y in 0 1 2 3 4; do
            for z in 0 1 2 3; do
                entries+="${entries:+,}[$x,$y,$z,$(( (x * 7 + y * 3 + z) & 255 )),128,$(( (z * 50) & 255 ))]"
            done
        done
    done
    printf '%s' "$entries"
}
