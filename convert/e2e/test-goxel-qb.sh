# goxel, a voxel editor no one here wrote, reads the .qb files the converter writes to the same cells and
# colours, and the converter reads the .qb files goxel writes back to them: for every scene of the table (up
# to a translation), and for a file of two matrices.
set -euo pipefail
convert=$1
here=$(dirname "$0")
source "$here/scenes.sh"
source "$here/common.sh"

start_goxel

qb_two_models >"$work/two-models.qb"
for name in "${scene_names[@]}" two-models; do
    dir=$work/$name
    mkdir "$dir"
    if [ "$name" = two-models ]; then
        qb_two_models_cells >"$dir/scene.json"
        cp "$work/two-models.qb" "$dir/ours.qb"
    else
        "scene_$name" >"$dir/scene.json"
        "$convert" "$dir/scene.json" "$dir/ours.qb" >/dev/null 2>"$dir/notes.txt" || fail "$name: $(cat "$dir/notes.txt")"
        [ ! -s "$dir/notes.txt" ] || fail "$name: unexpected notes: $(cat "$dir/notes.txt")"
    fi
    "$convert" "$dir/ours.qb" "$dir/ours.json" >/dev/null 2>"$dir/notes.txt" || fail "$name: $(cat "$dir/notes.txt")"
    diff <(vox_cells_in_place "$dir/scene.json") <(vox_cells_in_place "$dir/ours.json") >/dev/null ||
        fail "$name: our .qb does not read back to the scene"

    goxel_export "$dir/ours.qb" "$dir/list.txt"
    diff <(vox_cells_of_scene "$dir/scene.json") <(vox_cells_of_goxel_list "$dir/list.txt") >"$dir/diff.txt" ||
        fail "$name: goxel reads other cells or colours from our .qb: $(head -10 "$dir/diff.txt")"

    goxel_export "$dir/ours.qb" "$dir/theirs.qb"
    "$convert" "$dir/theirs.qb" "$dir/theirs.json" >/dev/null 2>"$dir/their-notes.txt" ||
        fail "$name: we cannot read goxel's .qb: $(cat "$dir/their-notes.txt")"
    diff <(vox_cells_of_scene "$dir/scene.json") <(vox_cells_of_scene "$dir/theirs.json") >"$dir/diff.txt" ||
        fail "$name: goxel's .qb reads to other cells or colours: $(head -10 "$dir/diff.txt")"
    echo "$name: $(grep -vc '^#' "$dir/list.txt") cubes both ways"
done
echo "PASS"
