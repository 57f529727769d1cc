# Four building tasks played with real keys, each in a fresh editor on a scene file of its own, counting every
# input as a person's would be counted: a tap or a held key is one input, however long it is held; waiting for
# the editor is none. Each task's scene file must then hold exactly the intended cubes, and each task must take
# no more inputs than its limit:
#   a 16 by 1 by 16 floor of one colour, at most 8;
#   a hollow 8 by 8 by 8 box with one colour a side, at most 40;
#   a figure 9 cubes wide built with the mirror across x (34 cubes), at most 22;
#   a copy of a 4 by 4 by 4 block of many colours at another place, at most 10.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/tasks.sh"

start_display

# The floor: one corner at the starting cell 6,0,0, the other 15 cells to the right and ahead.
begin_task floor '{"cubes": []}'
input tap b "Box corner at 6,0,0"
move 2 15
move 0 21
input tap f "Fill: 256 changes"
end_task 8 "$(for x in $(seq 6 21); do for z in $(seq 0 15); do echo "$x,0,$z,$white"; done; done)"

# The hollow box, cells 6 to 13 along x and 0 to 7 along y and z, filled one side at a time. A fill leaves the
# cubes already there as they are, so each edge and corner keeps the colour of the side filled first, in the
# order -z white, +x yellow, +z cyan, -x green, bottom magenta, top red.
begin_task hollow '{"cubes": []}'
input tap b "Box corner at 6,0,0"
move 1 7
move 0 13
input tap f "Fill: 64 changes"
input tap b "Box corner at 13,7,0"
move 2 7
move 1 0
input tap 2 "Selected color 2"
input tap f "Fill: 56 changes"
input tap b "Box corner at 13,0,7"
move 0 6
move 1 7
input tap 3 "Selected color 3"
input tap f "Fill: 56 changes"
input tap b "Box corner at 6,7,7"
move 2 0
move 1 0
input tap 4 "Selected color 4"
input tap f "Fill: 48 changes"
input tap b "Box corner at 6,0,0"
move 0 13
move 2 7
input tap 5 "Selected color 5"
input tap f "Fill: 36 changes"
move 1 7
input tap b "Box corner at 13,7,7"
move 0 6
move 2 0
input tap 6 "Selected color 6"
input tap f "Fill: 36 changes"
hollow_cubes() {
    local x y z color
    for x in $(seq 6 13); do
        for y in $(seq 0 7); do
            for z in $(seq 0 7); do
                if [ "$z" -eq 0 ]; then
                    color=$white
                elif [ "$x" -eq 13 ]; then
                    color=$yellow
                elif [ "$z" -eq 7 ]; then
                    color=$cyan
                elif [ "$x" -eq 6 ]; then
                    color=$green
                elif [ "$y" -eq 0 ]; then
                    color=$magenta
                elif [ "$y" -eq 7 ]; then
                    color=$red
                else
                    continue
                fi
                echo "$x,$y,$z,$color"
            done
        done
    done
}
end_task 40 "$(hollow_cubes)"

# The figure, a person facing the camera, 9 cubes wide (x 2 to 10) and 9 tall, mirrored across x = 6: legs at
# x 4 and 8, a body of 5 by 3, arms out at shoulder height and a yellow head of 3 by 3. Only the half at x 6 and
# below is built; the mirror makes the rest in the same steps. The arms and the head share the corner marked on
# the body's top, since a fill leaves the body's cubes in the box as they are.
begin_task figure '{"cubes": []}'
input tap m "Mirror across x through cell 6,0,0"
move 0 4
input tap b "Box corner at 4,0,0"
move 1 2
input tap f "Fill: 6 changes"
move 1 3
input tap b "Box corner at 4,3,0"
move 0 6
move 1 5
input tap f "Fill: 15 changes"
input tap b "Box corner at 6,5,0"
move 0 2
input tap f "Fill: 4 changes"
move 0 5
move 1 8
input tap 2 "Selected color 2"
input tap f "Fill: 9 changes"
figure_cubes() {
    local x y
    for y in 0 1 2; do echo "4,$y,0,$white" && echo "8,$y,0,$white"; done
    for y in 3 4 5; do for x in 4 5 6 7 8; do echo "$x,$y,0,$white"; done; done
    for x in 2 3 9 10; do echo "$x,5,0,$white"; done
    for y in 6 7 8; do for x in 5 6 7; do echo "$x,$y,0,$yellow"; done; done
}
[ "$(figure_cubes | wc -l)" -eq 34 ] || fail "the intended figure has $(figure_cubes | wc -l) cubes, not 34"
end_task 22 "$(figure_cubes)"

# The copy: the scene file holds a block of 4 by 4 by 4 cubes at cells 6 to 9, 0 to 3, 0 to 3, each of its own
# colour. Its box runs from the starting cell to the far corner; the copy goes down on the ground beside it,
# with its lowest corner at 9,0,8.
begin_task copy "{\"cubes\": [$(block_cubes 0 0 | sed 's/.*/[&]/' | paste -sd,)]}"
input tap b "Box corner at 6,0,0"
move 0 9
move 1 3
move 2 3
input tap c "Copied 64 cubes of a box of 4×4×4"
move 2 8
move 1 0
input tap v "Paste: 64 changes"
end_task 10 "$(block_cubes 0 0 && block_cubes 3 8)"

echo "PASS"
