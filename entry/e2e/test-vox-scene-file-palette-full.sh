# A .vox scene file whose palette is full (255 colours): a white cube placed there is drawn in the palette
# colour nearest to white, which it is saved in, and the status line says that the palette is full. The 255
# cubes stand behind the camera, out of its view.
source "$(dirname "$0")/common.sh"

convert=$(dirname "$editor")/../convert/voxmere-convert
[ -x "$convert" ] || fail "no converter at $convert"
centre=555,245
# Points over the status line's text rows, past the end of "... figure.vox, saved".
mapfile -t note_points < <(point_grid 420 2 560 15 2 27)

entries=""
for index in $(seq 0 254); do
    entries+="${entries:+,}[$((-30 + index % 17)),$((index / 17 % 5)),$((index / 85)),$index,0,0]"
done
echo "{\"cubes\": [$entries]}" >"$work/figure.json"
"$convert" "$work/figure.json" "$work/figure.vox" >/dev/null
start_display

start_editor "@figure.vox"
wait_for_window
wait_for_first_frame
[ "$(grep -c '^Scene file ' "$output" || true)" -eq 0 ] || fail "the file was not opened quietly: $(grep '^Scene file ' "$output")"
! white_at "${note_points[@]}" || fail "the status line is long before the palette is used up"
click_and_wait_for_scene
[[ $line == *',[6,0,0,254,0,0]]}' ]] || fail "the white cube did not take the nearest palette colour: ${line: -60}"
# Red, shaded; the white cursor cube over it would show grey.
red_at_centre() {
    pixels=$("$xprobe" pixels "$window" $centre) && [[ $pixels =~ ^2[0-9][0-9]\ 0\ 0$ ]]
}
wait_until red_at_centre || fail "the cube is not drawn in its saved colour: $pixels"
wait_until white_at "${note_points[@]}" || fail "the status line does not say that the palette is full"
wait_until bash -c '"$1" "$2" "$3" >/dev/null 2>&1 && [ "$(cat "$3")" = "$4" ]' _ "$convert" \
    "$work/figure.vox" "$work/read.json" "$line" || fail "figure.vox does not read as the scene line"
xdotool key Escape
wait_for_editor_exit
expect_status 10
! grep -q 'palette colour' "$output" || fail "a cube was saved in another colour than drawn: $(grep 'palette colour' "$output")"
echo "PASS"
