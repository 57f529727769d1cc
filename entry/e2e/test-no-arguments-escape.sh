# Without arguments: the start line, both argument echoes around the start-up lines, and Escape ends the
# editor with status 10.
source "$(dirname "$0")/common.sh"

start_display
start_editor
wait_for_window
wait_for_first_frame
xdotool key Escape
wait_for_editor_exit
expect_status 10

first_line=$(sed -n 1p "$output")
[[ $first_line =~ ^Cube\ build\ remove\ test\ started\;\ argc:\ 1\ argv:0x[0-9a-f]+$ ]] ||
    fail "start line: $first_line"
[ "$(sed -n 2p "$output")" = "ARGUMENT:$editor" ] || fail "first echo: $(sed -n 2p "$output")"
[ "$(sed -n 3p "$output")" = "MainGameController::start()" ] || fail "line 3: $(sed -n 3p "$output")"
[ "$(count_lines "ARGUMENT:$editor")" -eq 2 ] || fail "the program name is not echoed twice"

line_of() { grep -nxF -- "$1" "$output" | head -n 1 | cut -d: -f1; }
initialize=$(line_of "IOSystem::initialize()")
desktop=$(line_of "Pelmo Desktop Initialize")
second_echo=$(grep -nxF -- "ARGUMENT:$editor" "$output" | sed -n 2p | cut -d: -f1)
[ -n "$initialize" ] && [ -n "$desktop" ] || fail "start-up lines missing"
[ "$initialize" -lt "$desktop" ] && [ "$desktop" -lt "$second_echo" ] ||
    fail "order: IOSystem::initialize() at $initialize, Pelmo Desktop Initialize at $desktop, echo at $second_echo"
[ "$(count_lines "ADDDED TEST RUNNER")" -eq 0 ] || fail "a test runner was added"
[ "$(grep -c '^Deserialize JSON: ' "$output" || true)" -eq 0 ] || fail "a scene was loaded"
[ "$(grep -c 'succeded' "$output" || true)" -eq 0 ] || fail "the main loop returned"
echo "PASS"
