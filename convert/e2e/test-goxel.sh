# goxel, a voxel editor no one here wrote, reads the .vox files the converter writes, and the converter reads
# the .vox files goxel writes: for every scene of the table, the cells (up to a translation) and the colours
# come through both ways. goxel needs an X display even to export; it gets a virtual one of its own.
set -euo pipefail
convert=$1
here=$(dirname "$0")
source "$here/scenes.sh"
source "$here/common.sh"

start_goxel

for name in "${scene_names[@]}"; do
    dir=$work/$name
    mkdir "$dir"
    "scene_$name" >"$dir/scene.json"
    "$convert" "$dir/scene.json" "$dir/ours.vox" >/dev/null 2>"$dir/notes.txt" || fail "$name: $(cat "$dir/notes.txt")"
    # Our own reading of our file: the scene itself, or with more than 255 colours the palette's nearest.
    "$convert" "$dir/ours.vox" "$dir/ours.json" >/dev/null
    if [ "$name" != 300-colours ]; then
        [ ! -s "$dir/notes.txt" ] || fail "$name: unexpected notes: $(cat "$dir/notes.txt")"
        diff <(vox_cells_of_scene "$dir/scene.json") <(vox_cells_of_scene "$dir/ours.json") >/dev/null ||
            fail "$name: our .vox does not read back to the scene"
    else
        grep -q 'The scene has 300 colours and a .vox palette holds 255: 45 cubes changed to the nearest palette colour' \
            "$dir/notes.txt" || fail "$name: no note of the changed colours: $(cat "$dir/notes.txt")"
        diff <(vox_cells_of_scene "$dir/scene.json" | cut -d' ' -f1-3) <(vox_cells_of_scene "$dir/ours.json" | cut -d' ' -f1-3) \
            >/dev/null || fail "$name: our .vox does not read back to the scene's cells"
    fi

    goxel_export "$dir/ours.vox" "$dir/list.txt"
    diff <(vox_cells_of_scene "$dir/ours.json") <(vox_cells_of_goxel_list "$dir/list.txt") >"$dir/diff.txt" ||
        fail "$name: goxel reads other cells or colours from our .vox: $(head -10 "$dir/diff.txt")"

    goxel_export "$dir/ours.vox" "$dir/theirs.vox"
    "$convert" "$dir/theirs.vox" "$dir/theirs.json" >/dev/null 2>"$dir/their-notes.txt" ||
        fail "$name: we cannot read goxel's .vox: $(cat "$dir/their-notes.txt")"
    expected=$dir/ours.json
    if [ "$name" = 257-cells-in-a-row ]; then
        # goxel writes one model 257 cells long, whose 257th cell wraps round onto its first: the reader says
        # so and keeps the first. The other 256 cells must come through.
        grep -q ': 1 voxels fall into cells that earlier voxels fill and are left out$' "$dir/their-notes.txt" ||
            fail "$name: no note of goxel's wrapped cell: $(cat "$dir/their-notes.txt")"
        sed -E 's/\[156,5,-3,[0-9]+,[0-9]+,[0-9]+\],?//; s/,\]\}$/]}/' "$dir/ours.json" >"$dir/expected.json"
        expected=$dir/expected.json
    fi
    fields=1-4
    # goxel makes a palette of its own when it writes a full one, and moves a few colours by a step.
    [ "$name" != 300-colours ] || fields=1-3
    # goxel's .vox has one model and no scene graph, so the figure comes back where that model's cells are:
    # its lowest corner at .vox cell 0,0,0.
    diff <(vox_cells_of_scene "$expected" | cut -d' ' -f$fields) <(vox_cells_in_place "$dir/theirs.json" | cut -d' ' -f$fields) \
        >"$dir/diff.txt" || fail "$name: goxel's .vox reads to other cells or colours: $(head -10 "$dir/diff.txt")"
    echo "$name: $(grep -vc '^#' "$dir/list.txt") cubes both ways"
done
echo "PASS"
