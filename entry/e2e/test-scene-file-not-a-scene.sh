# A scene file that cannot be a scene of its format (far too large, or starting as none does) is refused
# before it is read: one line says why, the file is kept as it is and one placement goes beside it.
source "$(dirname "$0")/common.sh"

start_display

# NAME, the file's reason for refusal, then how the file is made.
cases=(
    "big.json|2147483648 bytes, and a scene file has less than 1073741824|truncate -s 2G big.json"
    "words.json|it does not start with {|printf 'not a scene {\"cubes\": []}' >words.json"
    "sound.vox|it does not start with \"VOX \"|printf 'RIFF\\0\\0\\0\\0WAVE' >sound.vox"
)
for each in "${cases[@]}"; do
    IFS='|' read -r name reason make <<<"$each"
    (cd "$work" && eval "$make")
    stem=${name%.*}
    extension=${name##*.}
    before=$(stat -c '%s %Y %b' "$work/$name")
    head -c 64 "$work/$name" >"$work/start-before"
    start_editor "@$name"
    wait_for_window
    wait_for_first_frame
    expect_line "Scene file $work/$name is kept as it is: it cannot be a scene ($reason); changes are saved to $work/$stem.recovered.$extension"
    [ "$(grep -c '^Scene file ' "$output")" -eq 1 ] || fail "$name: not one line: $(grep '^Scene file ' "$output")"
    click_and_wait_for_scene
    [ "$line" = '{"cubes": [[6,0,0,255,255,255]]}' ] || fail "$name: scene: $line"
    wait_until test -s "$work/$stem.recovered.$extension" || fail "$name: no recovered sibling"
    xdotool key Escape
    wait_for_editor_exit
    expect_status 10
    [ "$(stat -c '%s %Y %b' "$work/$name")" = "$before" ] || fail "$name was changed: $(stat -c '%s %Y %b' "$work/$name")"
    head -c 64 "$work/$name" | cmp -s - "$work/start-before" || fail "$name was written over"
done
[ "$(cat "$work/words.recovered.json")" = '{"cubes": [[6,0,0,255,255,255]]}' ] || fail "words.recovered.json: $(cat "$work/words.recovered.json")"
[ "$(head -c 4 "$work/sound.recovered.vox")" = "VOX " ] || fail "sound.recovered.vox is not a .vox file"
echo "PASS"
