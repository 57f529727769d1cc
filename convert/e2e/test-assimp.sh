# assimp, a 3D model library no one here wrote, reads the OBJ, glb and glTF files the converter writes, and
# finds as many faces as the converter says it wrote; for the 16 by 16 by 16 block, the counts are known. It
# finds the materials of an OBJ whose name has a space in it.
set -euo pipefail
convert=$1
here=$(dirname "$0")
source "$here/scenes.sh"
source "$here/common.sh"

command -v assimp >/dev/null || fail "assimp is not installed (scripts/install-dependencies.sh installs assimp-utils)"

# assimp_counts FILE: "VERTICES FACES" as assimp info reports them
assimp_counts() {
    assimp info "$1" >"$work/info.txt" 2>&1 || fail "assimp info $1: $(tail -5 "$work/info.txt")"
    local vertices faces
    vertices=$(awk '/^Vertices:/ { print $2 }' "$work/info.txt")
    faces=$(awk '/^Faces:/ { print $2 }' "$work/info.txt")
    [ -n "$vertices" ] && [ -n "$faces" ] || fail "assimp info $1 gave no counts: $(tail -20 "$work/info.txt")"
    echo "$vertices $faces"
}

# expect_counts SCENE-FILE VERTICES FACES (an empty VERTICES is not checked)
expect_counts() {
    local scene=$1 vertices=$2 faces=$3
    for extension in obj glb gltf; do
        local out=${scene%.json}.$extension
        local written
        written=$("$convert" "$scene" "$out") || fail "converting $scene to $extension"
        [[ $written =~ ,\ ([0-9]+)\ triangles, ]] || fail "no triangle count in: $written"
        [ "${BASH_REMATCH[1]}" -eq "$faces" ] || fail "$out: the converter wrote ${BASH_REMATCH[1]} triangles, not $faces"
        local counts
        counts=$(assimp_counts "$out")
        [ "${counts#* }" -eq "$faces" ] || fail "$out: assimp finds ${counts#* } faces, not $faces"
        [ -z "$vertices" ] || [ "${counts% *}" -eq "$vertices" ] || fail "$out: assimp finds ${counts% *} vertices, not $vertices"
        echo "$out: $counts"
    done
}

# One colour: each side one rectangle of 2 triangles and 4 vertices.
scene_block 0 >"$work/block.json"
expect_counts "$work/block.json" 24 12
# Eight colours in turn along the diagonals: no two neighbouring faces share a colour, so none merge; assimp
# joins the corners that faces of one colour share.
scene_block 1 >"$work/cycling-block.json"
expect_counts "$work/cycling-block.json" 4794 3072

declare -A triangles=([one-cube]=12 [two-touching-cubes]=20 [checkerboard]=384 [l-shape-with-a-hole]=30
                      [257-cells-in-a-row]=2060 [300-colours]=1340)
for name in "${scene_names[@]}"; do
    "scene_$name" >"$work/$name.json"
    expect_counts "$work/$name.json" "" "${triangles[$name]}"
done
# OBJ has no escapes: a name with a space stands on the mtllib line as it is, and assimp finds the library.
scene_two-touching-cubes >"$work/my scene.json"
"$convert" "$work/my scene.json" "$work/my scene.obj" >/dev/null || fail "converting my scene.json"
grep -qx 'mtllib my scene.mtl' "$work/my scene.obj" || fail "my scene.obj: $(grep '^mtllib' "$work/my scene.obj")"
assimp_counts "$work/my scene.obj" >/dev/null
grep -qF "'colour_ff0000'" "$work/info.txt" && grep -qF "'colour_00ff00'" "$work/info.txt" ||
    fail "assimp found no materials of my scene.mtl: $(cat "$work/info.txt")"
echo "my scene.obj: assimp finds its materials"
# A scene of two models is two objects, each closed on its own: 12 triangles for head's cube, 20 for body's two
# of two colours, 64 corners.
qb_two_models >"$work/two-models.qb"
for extension in obj glb gltf; do
    "$convert" "$work/two-models.qb" "$work/two-models.$extension" >/dev/null 2>&1 || fail "converting two-models.qb to $extension"
    counts=$(assimp_counts "$work/two-models.$extension")
    [ "$counts" = "64 32" ] || fail "two-models.$extension: assimp finds $counts vertices and faces, not 64 32"
    nodes=$(awk '/^Nodes:/ { print $2 }' "$work/info.txt")
    # The root and a node for each model.
    [ "$nodes" = 3 ] || fail "two-models.$extension: assimp finds $nodes nodes, not 3"
    echo "two-models.$extension: $nodes nodes"
done
echo "PASS"
