# Sourced by the end-to-end test scripts, which give it $work (a folder of their own) and fail MESSAGE.
# start_virtual_display [WIDTHxHEIGHT] starts a virtual X server of the test's own (1024x576, the editor
# window's size, unless told) and points DISPLAY at it, with Mesa's software OpenGL; stop_virtual_display
# ends it.
xvfb_pid=""

start_virtual_display() {
    # -displayfd picks a free display number by itself, so tests can run side by side.
    Xvfb -displayfd 3 -screen 0 "${1:-1024x576}x24" +extension GLX +render -noreset -nolisten tcp \
        3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    local deadline=$((SECONDS + 20))
    until [ -s "$work/display" ]; do
        [ $SECONDS -lt $deadline ] || fail "the virtual X server did not start: $(cat "$work/xvfb.log")"
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$work/display")"
    export LIBGL_ALWAYS_SOFTWARE=1
}

stop_virtual_display() {
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
    fi
}
