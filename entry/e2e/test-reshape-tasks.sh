# Three tasks of changing what is built, played with real keys as the building tasks are (see tasks.sh), each
# checked against its scene file and its count of inputs:
#   a 4 by 4 by 4 block of many colours moved 5 cells along x, nothing left behind, at most 5;
#   an L of 3 cubes turned a quarter about the upright, at most 4;
#   the face of a 4 by 4 wall pulled out by 3 cells, at most 3;
# and the other keys once: the L flipped left to right, lifted and put back with Escape, and a wall's face
# pushed in.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/tasks.sh"

start_display

# The scene text of the cubes read from the standard input, as cubes_of gives them.
scene_of() {
    echo "{\"cubes\": [$(sed 's/.*/[&]/' | paste -sd,)]}"
}

# The block is the whole model: j lifts it with its lowest corner at the cursor's cell 6,0,0, a hold takes the
# cursor to 11,0,0, and e puts it down there.
begin_task move "$(block_cubes 0 0 | scene_of)"
input tap j "Lifted 64 cubes: e or click puts down, Escape puts back"
move 0 11
input use "Move: 128 changes"
end_task 5 "$(block_cubes 5 0)" unmarked

# The L at 6,0,0, 7,0,0 and 6,0,1 in its box of 2 by 1 by 2, turned about the box's centre: x turns toward -z.
begin_task turn "$(printf '%s\n' 6,0,0,$red 7,0,0,$green 6,0,1,$yellow | scene_of)"
input tap b "Box corner at 6,0,0"
move 0 7
move 2 1
input tap t "Turn: 4 changes"
end_task 4 "$(printf '%s\n' 6,0,1,$red 6,0,0,$green 7,0,1,$yellow)"

# The wall at x = 6 faces the camera; without aim u pulls the face in front of the cursor's cube, and again the
# outermost one, which the first pull made.
wall_cubes() {
    local x y z
    for x in $(seq "$1" 6); do
        for y in 0 1 2 3; do
            for z in 0 1 2 3; do
                echo "$x,$y,$z,$cyan"
            done
        done
    done
}
begin_task pull "$(wall_cubes 6 | scene_of)"
input tap u "Pull: 16 changes"
input tap u "Pull: 16 changes"
input tap u "Pull: 16 changes"
end_task 3 "$(wall_cubes 3)" unmarked

# Looking along x, left to right runs along z: the L flips across its box's centre plane there. Lifting it drops the
# box's mark, and Escape puts it back unchanged.
begin_task flip "$(printf '%s\n' 6,0,0,$red 7,0,0,$green 6,0,1,$yellow | scene_of)"
input tap b "Box corner at 6,0,0"
move 0 7
move 2 1
input tap k "Flip: 4 changes"
input tap j "Lifted 3 cubes: e or click puts down, Escape puts back"
input tap Escape "Put back"
end_task 6 "$(printf '%s\n' 6,0,1,$red 7,0,1,$green 6,0,0,$yellow)" unmarked

# A wall two cells thick: Shift+u pushes in the face that looks back at the camera, the outer layer.
begin_task push "$(wall_cubes 5 | scene_of)"
input tap shift+u "Push: 16 changes"
end_task 1 "$(wall_cubes 6)" unmarked

echo "PASS"
