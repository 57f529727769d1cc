# A .vox file holding what the editor's scene cannot (layers, materials, render settings, a hidden second
# instance of a model) is never written over: the editor says what it left out, and one placement goes to a
# recovered .vox beside it.
source "$(dirname "$0")/common.sh"

convert=$(dirname "$editor")/../convert/voxmere-convert
voxfixtures=$(dirname "$editor")/../convert/voxfixtures
[ -x "$convert" ] || fail "no converter at $convert"
[ -x "$voxfixtures" ] || fail "no fixture writer at $voxfixtures"
"$voxfixtures" "$work" || fail "voxfixtures could not write the files"
mv "$work/not-held.vox" "$work/figure.vox"
cp "$work/figure.vox" "$work/figure-before.vox"
start_display

start_editor "@figure.vox"
wait_for_window
wait_for_first_frame
for note in "1 models are placed more than once: each place is read as cubes of its own" \
    "Chunks that the scene does not hold are left out: LAYR, MATL, rOBJ" "1 hidden objects are shown"; do
    expect_line "Scene file $work/figure.vox: $note"
done
expect_line "Scene file $work/figure.vox was not read whole and is kept as it is; changes are saved to $work/figure.recovered.vox"
hold_mouse_button
wait_for_scene_lines 1
wanted='{"cubes": [[0,0,-4,1,2,3],[0,0,-1,1,2,3],[6,0,0,255,255,255]]}'
[ "$(scene_line 1)" = "$wanted" ] || fail "scene: $(scene_line 1)"
wait_until bash -c '"$1" "$2" "$3" >/dev/null 2>&1 && [ "$(cat "$3")" = "$4" ]' _ "$convert" \
    "$work/figure.recovered.vox" "$work/read.json" "$wanted" ||
    fail "figure.recovered.vox reads as '$(cat "$work/read.json" 2>&1)', wanted '$wanted'"
xdotool key Escape
wait_for_editor_exit
expect_status 10
cmp -s "$work/figure.vox" "$work/figure-before.vox" || fail "figure.vox was written over"
echo "PASS"
