# @PATH opens a Qubicle .qb file too, and the changes are saved to it as .qb: after a click and Escape, the
# file reads back as the scene with the new cube.
source "$(dirname "$0")/common.sh"

convert=$(dirname "$editor")/../convert/voxmere-convert
[ -x "$convert" ] || fail "no converter at $convert"
start_display

echo '{"cubes": [[8,2,-3,255,0,0],[10,-2,2,0,255,0]]}' >"$work/figure.json"
"$convert" "$work/figure.json" "$work/figure.qb" >/dev/null

start_editor "@figure.qb"
wait_for_window
wait_for_first_frame
[ "$(grep -c "^Scene file " "$output" || true)" -eq 0 ] || fail "the file was not opened quietly: $(grep "^Scene file " "$output")"
hold_mouse_button
wait_for_scene_lines 1
[ "$(scene_line 1)" = '{"cubes": [[8,2,-3,255,0,0],[10,-2,2,0,255,0],[6,0,0,255,255,255]]}' ] || fail "scene: $(scene_line 1)"
xdotool key Escape
wait_for_editor_exit
expect_status 10
"$convert" "$work/figure.qb" "$work/read.json" >/dev/null 2>&1 || fail "figure.qb cannot be read: $(head -c 300 "$work/figure.qb" | od -c | head -3)"
[ "$(grep -o '\[[^][]*\]' "$work/read.json" | sort)" = "$(grep -o '\[[^][]*\]' <<<"$(scene_line 1)" | sort)" ] ||
    fail "figure.qb reads as $(cat "$work/read.json")"
echo "PASS"
