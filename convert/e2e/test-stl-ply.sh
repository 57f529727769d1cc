# admesh and assimp, which no one here wrote, read the STL and PLY files the converter writes. admesh finds every
# STL closed, wound one way and as large as its cubes: no disconnected facet, nothing to fix, a volume of one a
# cube. assimp finds as many faces as the converter says it wrote, and PLY's, binary and text, are OBJ's.
set -euo pipefail
convert=$1
here=$(dirname "$0")
source "$here/scenes.sh"
source "$here/common.sh"

command -v admesh >/dev/null || fail "admesh is not installed (scripts/install-dependencies.sh installs it)"
command -v assimp >/dev/null || fail "assimp is not installed (scripts/install-dependencies.sh installs assimp-utils)"

# written_triangles IN OUT [OPTION]: converts and prints the triangle count the converter reports
written_triangles() {
    local written
    written=$("$convert" "$@" 2>"$work/notes.txt") || fail "converting $1 to $2 $*: $(cat "$work/notes.txt")"
    [[ $written =~ ,\ ([0-9]+)\ triangles ]] || fail "no triangle count in: $written"
    echo "${BASH_REMATCH[1]}"
}

assimp_faces() {
    assimp info "$1" >"$work/info.txt" 2>&1 || fail "assimp info $1: $(tail -5 "$work/info.txt")"
    awk '/^Faces:/ { print $2 }' "$work/info.txt"
}

# admesh_field NAME: the first number after "NAME :" in admesh's report
admesh_field() {
    sed -n "s/^$1 *: *\([-0-9.]*\).*/\1/p" "$work/admesh.txt" | head -1
}

check_stl() {
    local scene=$1 cubes=$2 expected=$3
    local stl=${scene%.json}.stl
    local triangles
    triangles=$(written_triangles "$scene" "$stl")
    [ -z "$expected" ] || [ "$triangles" -eq "$expected" ] || fail "$stl: $triangles triangles, not $expected"
    grep -q "STL holds no colours" "$work/notes.txt" || fail "$stl: no note of the colours left out"
    admesh "$stl" >"$work/admesh.txt" 2>&1 || fail "admesh $stl: $(tail -5 "$work/admesh.txt")"
    [ "$(admesh_field 'Number of facets')" -eq "$triangles" ] || fail "$stl: admesh reads $(admesh_field 'Number of facets') facets"
    for field in 'Total disconnected facets' 'Degenerate facets' 'Edges fixed' 'Facets removed' 'Facets added' \
                 'Facets reversed' 'Backwards edges' 'Normals fixed'; do
        [ "$(admesh_field "$field")" = 0 ] || fail "$stl: admesh: $field $(admesh_field "$field"): $(cat "$work/admesh.txt")"
    done
    local volume
    volume=$(sed -n 's/.*Volume *: *\([-0-9.]*\).*/\1/p' "$work/admesh.txt")
    awk -v volume="$volume" -v cubes="$cubes" 'BEGIN { exit !(volume - cubes < 0.001 * cubes + 0.01 && cubes - volume < 0.001 * cubes + 0.01) }' ||
        fail "$stl: admesh finds a volume of $volume, not $cubes"
    [ "$(assimp_faces "$stl")" -eq "$triangles" ] || fail "$stl: assimp finds $(assimp_faces "$stl") faces, not $triangles"
    echo "$stl: $triangles triangles, volume $volume"
}

check_ply() {
    local scene=$1
    local merged
    merged=$(written_triangles "$scene" "${scene%.json}.obj")
    for option in "" --ascii; do
        local ply=${scene%.json}$option.ply
        local triangles
        triangles=$(written_triangles "$scene" "$ply" $option)
        [ "$triangles" -eq "$merged" ] || fail "$ply: $triangles triangles, and the OBJ has $merged"
        [ "$(assimp_faces "$ply")" -eq "$triangles" ] || fail "$ply: assimp finds $(assimp_faces "$ply") faces, not $triangles"
        echo "$ply: $triangles triangles"
    done
}

# One colour and eight in turn: 256 unit faces a side for STL; for PLY the mesh's merged faces.
scene_block 0 >"$work/block.json"
check_stl "$work/block.json" 4096 3072
check_ply "$work/block.json"
scene_block 1 >"$work/cycling-block.json"
check_stl "$work/cycling-block.json" 4096 3072
check_ply "$work/cycling-block.json"
# The checkerboard's cubes meet only at edges and corners; the L's faces of different sizes meet along edges.
for name in "${scene_names[@]}"; do
    "scene_$name" >"$work/$name.json"
    # An opening bracket a cube and one for the list.
    brackets=$(tr -cd '[' <"$work/$name.json" | wc -c)
    check_stl "$work/$name.json" $((brackets - 1)) ""
    check_ply "$work/$name.json"
done
echo "PASS"
