# Hand-made .vox files that no writer of ours made: the converter reads each to the cells MagicaVoxel's
# placement gives, listed here in .vox axes, and goxel, a voxel editor no one here wrote, reads the same cells
# where they stand. goxel turns rotated models another way, so only translated ones are compared with it;
# rotations, mirrors, instances and frames are in the reader's unit tests.
set -euo pipefail
convert=$1
voxfixtures=$3
here=$(dirname "$0")
source "$here/scenes.sh"
source "$here/common.sh"

command -v goxel >/dev/null || fail "goxel is not installed (scripts/install-dependencies.sh installs it)"
"$voxfixtures" "$work" || fail "voxfixtures could not write the files"
start_virtual_display 640x480

declare -A expected=(
    [odd-sizes-translated]=$'2 -4 2 000000\n3 -2 5 020406\n4 0 8 010203'
    [nested-groups]=$'-5 1 2 010203\n11 7 2 000000'
)
for name in "${!expected[@]}"; do
    vox=$work/$name.vox
    [ -f "$vox" ] || fail "$name: voxfixtures wrote no $vox"
    "$convert" "$vox" "$work/$name.json" >/dev/null 2>"$work/notes.txt" || fail "$name: $(cat "$work/notes.txt")"
    [ ! -s "$work/notes.txt" ] || fail "$name: unexpected notes: $(cat "$work/notes.txt")"
    ours=$(vox_cells_in_place "$work/$name.json")
    [ "$ours" = "${expected[$name]}" ] || fail "$name: we read"$'\n'"$ours"$'\n'"not"$'\n'"${expected[$name]}"
    goxel "$vox" -e "$work/$name.txt" >"$work/goxel.log" 2>&1 || fail "goxel $vox: $(tail -5 "$work/goxel.log")"
    theirs=$(grep -v '^#' "$work/$name.txt" | sort)
    [ "$theirs" = "${expected[$name]}" ] || fail "$name: goxel reads"$'\n'"$theirs"$'\n'"not"$'\n'"${expected[$name]}"
    echo "$name: $(wc -l <<<"$ours") cubes where goxel puts them"
done
echo "PASS"
