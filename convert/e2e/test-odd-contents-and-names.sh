# Files that look like scenes but are not quite: "cubes" that is not an array is no scene; bytes after a .vox
# file's MAIN chunk are kept as they are, so the file is written back over itself with them. And an OBJ name that
# cannot stand on the mtllib line is refused before anything is written.
set -euo pipefail
convert=$1
here=$(dirname "$0")
source "$here/scenes.sh"
source "$here/common.sh"

# run_convert IN OUT: the exit status, with standard output and error in out.txt and errors.txt.
run_convert() {
    local status=0
    "$convert" "$1" "$2" >"$work/out.txt" 2>"$work/errors.txt" || status=$?
    echo "$status"
}

echo '{"cubes": {"a": 1}}' >"$work/object.json"
[ "$(run_convert "$work/object.json" "$work/object.vox")" -eq 1 ] || fail "a \"cubes\" object converted"
[ "$(cat "$work/errors.txt")" = "voxmere-convert: $work/object.json: The scene has no \"cubes\" array" ] ||
    fail "a \"cubes\" object: $(cat "$work/errors.txt")"
[ ! -e "$work/object.vox" ] || fail "a \"cubes\" object wrote a .vox"
echo "object.json: $(cat "$work/errors.txt")"

scene_two-touching-cubes >"$work/two.json"
"$convert" "$work/two.json" "$work/two.vox" >/dev/null
printf 'tail' >>"$work/two.vox"
[ "$(run_convert "$work/two.vox" "$work/back.json")" -eq 0 ] || fail "two.vox: $(cat "$work/errors.txt")"
[ ! -s "$work/errors.txt" ] || fail "bytes after MAIN: $(cat "$work/errors.txt")"
grep -qF '[0,0,0,255,0,0]' "$work/back.json" && grep -qF '[1,0,0,0,255,0]' "$work/back.json" ||
    fail "the cubes before the extra bytes were not read: $(cat "$work/back.json")"
# Read whole, so written over itself with the extra bytes kept.
cp "$work/two.vox" "$work/kept.vox"
[ "$(run_convert "$work/two.vox" "$work/two.vox")" -eq 0 ] || fail "two.vox was not written over itself: $(cat "$work/errors.txt")"
cmp -s "$work/two.vox" "$work/kept.vox" || fail "two.vox changed"
echo "two.vox: the extra bytes are kept when it is written over itself"

newline_name=$'two\nv 0 0 0.obj'
[ "$(run_convert "$work/two.json" "$work/$newline_name")" -eq 1 ] || fail "an OBJ named with a line end was written"
[ "$(cat "$work/errors.txt")" = 'voxmere-convert: the material library "two\nv 0 0 0.mtl" cannot be named in an OBJ file: its name must not be empty, start with a space or hold a control character' ] ||
    fail "an OBJ named with a line end: $(cat "$work/errors.txt")"
[ ! -e "$work/$newline_name" ] && [ ! -e "$work/${newline_name%.obj}.mtl" ] || fail "a file named with a line end was written"
echo "a name with a line end: $(cat "$work/errors.txt")"

echo "PASS"
