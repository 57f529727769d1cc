# Inputs that are no scene file, or that never end: a link to a device, a named pipe no one writes, a file
# too big for any scene, gigabytes of garbage. Each is refused at once with its reason and exit status 1,
# before more than its first bytes are read, and no output is written. Sparse files hold the big ones, so they
# cost no disk; the time limit only stops a converter that hangs or reads on.
set -euo pipefail
convert=$1
here=$(dirname "$0")
source "$here/common.sh"

# expect_refusal INPUT MESSAGE: converting INPUT to a .vox fails with "voxmere-convert: MESSAGE".
expect_refusal() {
    local input=$1 message=$2 status=0
    timeout -k 5 20 "$convert" "$input" "$work/out.vox" >"$work/out.txt" 2>"$work/errors.txt" || status=$?
    [ "$status" -ne 124 ] && [ "$status" -ne 137 ] || fail "$input: the converter did not end"
    [ "$status" -eq 1 ] || fail "$input: exit status $status, not 1: $(head -c 500 "$work/errors.txt")"
    [ "$(cat "$work/errors.txt")" = "voxmere-convert: $message" ] ||
        fail "$input: said"$'\n'"$(head -c 500 "$work/errors.txt")"$'\n'"not"$'\n'"voxmere-convert: $message"
    [ ! -s "$work/out.txt" ] || fail "$input: printed $(cat "$work/out.txt")"
    [ ! -e "$work/out.vox" ] || fail "$input: wrote an output"
    echo "$input: $message"
}

ln -s /dev/zero "$work/zero.json"
expect_refusal "$work/zero.json" "cannot read $work/zero.json: not a regular file"
ln -s /dev/urandom "$work/random.vox"
expect_refusal "$work/random.vox" "cannot read $work/random.vox: not a regular file"
mkfifo "$work/pipe.json"
expect_refusal "$work/pipe.json" "cannot read $work/pipe.json: not a regular file"

# A scene text that would go on for 1.1 GB, and 2 GiB of zero bytes.
printf '{"cubes": [' >"$work/big.json"
truncate -s 1100000000 "$work/big.json"
expect_refusal "$work/big.json" \
    "cannot read $work/big.json: it cannot be a scene (1100000000 bytes, and a scene file has less than 1073741824)"
truncate -s 2G "$work/zeros.json"
expect_refusal "$work/zeros.json" \
    "cannot read $work/zeros.json: it cannot be a scene (2147483648 bytes, and a scene file has less than 1073741824)"
# Garbage of a size a scene may have is refused at its first byte, without reading the rest.
printf 'x' >"$work/garbage.json"
truncate -s 900M "$work/garbage.json"
expect_refusal "$work/garbage.json" "cannot read $work/garbage.json: it cannot be a scene (it does not start with {)"
printf 'VOX!' >"$work/garbage.vox"
truncate -s 900M "$work/garbage.vox"
expect_refusal "$work/garbage.vox" "cannot read $work/garbage.vox: it cannot be a scene (it does not start with \"VOX \")"
echo "PASS"
