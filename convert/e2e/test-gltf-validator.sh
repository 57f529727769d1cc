# The Khronos glTF validator has nothing to say, not an error, warning, note or hint, about any .glb or .gltf
# file the converter writes: every scene of the end-to-end tests, an empty one and one of two models, a node each. The validator is installed
# with npm into the build folder, at the version gltf-validator/package-lock.json names.
set -euo pipefail
convert=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/scenes.sh"
source "$here/common.sh"

command -v node >/dev/null && command -v npm >/dev/null ||
    fail "node and npm are not installed (scripts/install-dependencies.sh installs them)"
tools=$PWD/gltf-validator
if ! cmp -s "$here/gltf-validator/package-lock.json" "$tools/package-lock.json" ||
    [ ! -f "$tools/node_modules/gltf-validator/package.json" ]; then
    mkdir -p "$tools"
    cp "$here/gltf-validator/package.json" "$here/gltf-validator/package-lock.json" "$tools/"
    (cd "$tools" && npm ci --no-audit --no-fund) >"$work/npm.txt" 2>&1 || fail "npm ci: $(tail -5 "$work/npm.txt")"
fi

echo '{"cubes": []}' >"$work/empty.json"
scene_block 0 >"$work/block.json"
scene_block 1 >"$work/cycling-block.json"
for name in "${scene_names[@]}"; do
    "scene_$name" >"$work/$name.json"
done
qb_two_models >"$work/two-models.qb"
for extension in glb gltf; do
    "$convert" "$work/two-models.qb" "$work/two-models.$extension" >/dev/null 2>&1 || fail "converting two-models.qb to $extension"
done
grep -q '"nodes":\[{"mesh":0,"name":"body"},{"mesh":1,"name":"head"}\]' "$work/two-models.gltf" ||
    fail "two-models.gltf has not a node for each model: $(head -c 600 "$work/two-models.gltf")"
files=("$work/two-models.glb" "$work/two-models.gltf")
for scene in "$work"/*.json; do
    for extension in glb gltf; do
        "$convert" "$scene" "${scene%.json}.$extension" >/dev/null || fail "converting $scene to $extension"
        files+=("${scene%.json}.$extension")
    done
done
NODE_PATH=$tools/node_modules node "$here/gltf-validator/validate.js" "${files[@]}" >"$work/report.txt" ||
    fail "the validator's messages: $(head -20 "$work/report.txt")"
echo "${#files[@]} files valid"
echo "PASS"
