# Shared by the tests that play building tasks with real keys, each in a fresh editor on a scene file of its own,
# counting every input as a person's would be counted: a tap or a held key is one input, however long it is
# held; waiting for the editor is none. Sourced after common.sh.
# The keys move the camera a tenth of a unit a frame, so a key held for a counted number of frames takes the
# cursor to a known cell; each hold aims at the middle of its cell's span, and `b` says which cell it reached.

# input tap KEY LINE : KEY tapped, after which the editor writes LINE once more
# input hold KEY FRAMES : KEY held for FRAMES frames
# input use LINE : the use key e pressed until the editor sees it, then released, after which the editor writes LINE
# once more
input() {
    inputs=$((inputs + 1))
    case $1 in
    tap)
        [ "$2" != b ] || box_marked=1
        local before
        before=$(count_lines "$3")
        xdotool key "$2"
        wait_for_lines "$3" $((before + 1))
        ;;
    hold)
        hold_key_exactly "$2" "$3"
        held=$((held + $3))
        ;;
    use)
        local before pressed
        before=$(count_lines "$2")
        pressed=$(count_lines "Use key pressed")
        xdotool keydown e
        wait_for_lines "Use key pressed" $((pressed + 1))
        xdotool keyup e
        wait_for_lines "$2" $((before + 1))
        ;;
    esac
}

# camera holds the camera's place in tenths of a unit along x, y and z, from the origin where each task starts.
# The cursor cell is the point six units ahead of it (it looks along +x), each coordinate truncated toward zero,
# so cell 0 spans -1 to 1.
ahead=(60 0 0)
forward_keys=(w space d)
back_keys=(s Control_L a)

# move AXIS CELL : one held key takes the cursor to CELL along AXIS (0 for x, 1 for y, 2 for z)
move() {
    local axis=$1 cell=$2 target
    if [ "$cell" -gt 0 ]; then
        target=$((cell * 10 + 5))
    elif [ "$cell" -lt 0 ]; then
        target=$((cell * 10 - 5))
    else
        target=0
    fi
    local distance=$((target - ahead[axis] - camera[axis]))
    local frames=$((distance < 0 ? -distance : distance))
    frames=$((frames / 2 * 2))
    [ "$frames" -gt 0 ] || fail "the cursor is in cell $cell along axis $axis already"
    if [ "$distance" -gt 0 ]; then
        input hold "${forward_keys[axis]}" "$frames"
        camera[axis]=$((camera[axis] + frames))
    else
        input hold "${back_keys[axis]}" "$frames"
        camera[axis]=$((camera[axis] - frames))
    fi
}

# begin_task NAME SCENE : a fresh editor on the scene file NAME.json holding the scene text SCENE
begin_task() {
    task=$1
    printf '%s\n' "$2" >"$work/$task.json"
    start_editor "@$task.json"
    wait_for_window
    wait_for_first_frame
    inputs=0
    held=0
    box_marked=0
    camera=(0 0 0)
}

# cubes_of FILE : the cubes of a scene file as x,y,z,red,green,blue, one a line, sorted
cubes_of() {
    grep -o '\[-\?[0-9]*,-\?[0-9]*,-\?[0-9]*,[0-9]*,[0-9]*,[0-9]*\]' "$1" | tr -d '[]' | sort
}

# end_task LIMIT EXPECTED [unmarked] : the box mark, if one was marked and the task does not say it left none,
# dropped and the editor quit (not counted: each change is saved as it is made, and quitting waits for the last
# save), then the scene file must hold exactly the EXPECTED cubes (lines as cubes_of gives them) and the task have
# taken at most LIMIT inputs
end_task() {
    if [ "$box_marked" = 1 ] && [ "${3:-}" != unmarked ]; then
        xdotool key Escape
        wait_for_lines "Box dropped" 1
    fi
    xdotool key Escape
    wait_for_editor_exit
    expect_status 10
    local differences
    differences=$(diff <(sort <<<"$2") <(cubes_of "$work/$task.json")) ||
        fail "$task: the scene file differs from the intended cubes (< missing, > not intended):
$(head -n 20 <<<"$differences")"
    echo "$task: $inputs inputs (at most $1), keys held for $held frames in all"
    [ "$inputs" -le "$1" ] || fail "$task took $inputs inputs, more than $1"
}

white=255,255,255
yellow=255,255,0
cyan=0,255,255
green=0,255,0
magenta=255,0,255
red=255,0,0
blue=0,0,255

# block_cubes DX DZ : a block of 4 by 4 by 4 cubes at cells 6 to 9, 0 to 3, 0 to 3, each of its own colour, moved by
# DX along x and DZ along z, as cubes_of gives them
block_cubes() {
    local x y z
    for x in 6 7 8 9; do
        for y in 0 1 2 3; do
            for z in 0 1 2 3; do
                echo "$(($1 + x)),$y,$(($2 + z)),$((60 * (x - 6) + 30)),$((60 * y + 30)),$((60 * z + 30))"
            done
        done
    done
}
