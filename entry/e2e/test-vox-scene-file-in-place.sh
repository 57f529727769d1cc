# A MagicaVoxel file made elsewhere, with layers and named objects, is read whole: a cube placed in it is saved
# over the file itself, which keeps its layers, names and groups, and nothing goes to a recovered file beside it.
source "$(dirname "$0")/common.sh"

convert=$(dirname "$editor")/../convert/voxmere-convert
[ -x "$convert" ] || fail "no converter at $convert"
start_display

cp "$(dirname "$0")/../../formats/tests/data/real-vox/vg_crabby.vox" "$work/crabby.vox"
chmod u+w "$work/crabby.vox"
cp "$work/crabby.vox" "$work/before.vox"

# chunk_counts FILE : how often each kept chunk id and the objects' name key appear in the file
chunk_counts() {
    local id
    for id in LAYR nTRN nGRP nSHP RGBA _name; do
        echo "$id $(grep -aoF "$id" "$1" | wc -l)"
    done
}

start_editor "@crabby.vox"
wait_for_window
wait_for_first_frame
[ "$(grep -c "^Scene file " "$output" || true)" -eq 0 ] || fail "the file was not opened quietly: $(grep "^Scene file " "$output")"
hold_mouse_button
wait_for_scene_lines 1
"$convert" "$work/before.vox" "$work/before.json" >/dev/null
# The cubes alone: the file's models follow them.
[ "$(grep -o '\[[^][]*\]' <<<"$(scene_line 1)" | wc -l)" -eq $(($(sed 's/]], "models".*/]]}/' "$work/before.json" | grep -o '\[[^][]*\]' | wc -l) + 1)) ] ||
    fail "no cube was placed: $(scene_line 1 | head -c 300)"
wait_for_vox "$work/crabby.vox" "$(scene_line 1)"
xdotool key Escape
wait_for_editor_exit
expect_status 10

[ ! -e "$work/crabby.recovered.vox" ] || fail "the changes went to crabby.recovered.vox"
"$convert" "$work/crabby.vox" "$work/after.json" >/dev/null 2>"$work/notes.txt"
[ ! -s "$work/notes.txt" ] || fail "the saved file is not read whole: $(cat "$work/notes.txt")"
[ "$(chunk_counts "$work/crabby.vox")" = "$(chunk_counts "$work/before.vox")" ] ||
    fail "chunks changed: $(chunk_counts "$work/crabby.vox" | tr '\n' ' '), before $(chunk_counts "$work/before.vox" | tr '\n' ' ')"
echo "PASS"
