# Three tasks for the shapes and the colour replacement, played with real keys as test-box-tasks.sh plays its
# own (see tasks.sh for how inputs are counted). Each scene file must then hold exactly the intended cubes, and
# each task take no more inputs than its limit (goxel 0.11 takes 5, 2 and 7):
#   a solid ball of radius 5, at most 6;
#   a diagonal line of 10 cubes, at most 5;
#   every red cube of a figure made blue, at most 4;
# and the walls of a house 10 cells wide, built half and mirrored across a cell's edge, and the cylinders and the
# brush once each.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/tasks.sh"

start_display

# The ball: its box from the starting cell 6,0,0 to 16,10,10, its centre cell 11,5,5; a cell is in it when its
# centre lies within 5.5 cells of the ball's.
begin_task ball '{"cubes": []}'
input tap b "Box corner at 6,0,0"
move 2 10
move 0 16
move 1 10
input tap o "Ellipsoid: 739 changes"
ball_cubes() {
    local x y z
    for x in $(seq 6 16); do
        for y in $(seq 0 10); do
            for z in $(seq 0 10); do
                if [ $(((x - 11) ** 2 + (y - 5) ** 2 + (z - 5) ** 2)) -le 30 ]; then
                    echo "$x,$y,$z,$white"
                fi
            done
        done
    done
}
end_task 6 "$(ball_cubes)"

# The line: from the starting cell one cell a step along x, y and z at once.
begin_task line '{"cubes": []}'
input tap b "Box corner at 6,0,0"
move 2 9
move 0 15
move 1 9
input tap l "Line: 10 changes"
end_task 5 "$(for i in $(seq 0 9); do echo "$((6 + i)),$i,$i,$white"; done)"

# The figure: a red post at the starting cell and red cubes here and there apart from it, among green ones;
# Shift+r with the post under the cursor turns every red one blue.
figure() {
    local colour=$1
    echo "6,0,0,$colour" && echo "6,1,0,$colour" && echo "9,4,-3,$colour" && echo "-20,0,7,$colour"
}
others() { echo "7,0,0,$green" && echo "6,2,0,$green" && echo "0,0,0,$yellow"; }
begin_task replace "{\"cubes\": [$({ figure "$red" && others; } | sed 's/.*/[&]/' | paste -sd,)]}"
input tap 7 "Selected color 7"
input tap shift+r "Replace: 4 changes"
end_task 4 "$(figure "$blue" && others)"

# The house: walls of 5 by 3 by 4 from x 2 to 6, mirrored across the edge between x 6 and 7 onto x 7 to 11.
begin_task house '{"cubes": []}'
input tap shift+m "Mirror across x between cells 6,0,0 and 7,0,0"
input tap b "Box corner at 6,0,0"
move 2 3
move 0 2
move 1 2
input tap shift+h "Walls: 84 changes"
house_cubes() {
    local x y z
    for x in $(seq 2 11); do
        for y in 0 1 2; do
            for z in 0 1 2 3; do
                case "$x,$z" in
                2,* | 6,* | 7,* | 11,* | *,0 | *,3) echo "$x,$y,$z,$white" ;;
                esac
            done
        done
    done
}
end_task 6 "$(house_cubes)"

# The cylinders in a box of 5 by 5 by 5 from the starting cell: upright, taken back, then lying along the view
# (+x); then a brush of 3 placed round the cursor cell 10,4,4, in the cells the cylinder leaves free.
begin_task cylinders '{"cubes": []}'
input tap b "Box corner at 6,0,0"
move 2 4
move 0 10
move 1 4
input tap y "Cylinder: 105 changes"
input tap ctrl+z "Undo 105 changes"
input tap shift+y "Cylinder: 105 changes"
input tap equal "Brush 2×2×2"
input tap equal "Brush 3×3×3"
inputs=$((inputs + 1))
hold_mouse_button
wait_for_scene_lines 4
cylinder_and_brush() {
    local x y z
    for x in $(seq 6 11); do
        for y in $(seq 0 5); do
            for z in $(seq 0 5); do
                if { [ "$x" -le 10 ] && [ "$y" -le 4 ] && [ "$z" -le 4 ] &&
                    [ $(((y - 2) ** 2 + (z - 2) ** 2)) -le 6 ]; } ||
                    { [ "$x" -ge 9 ] && [ "$y" -ge 3 ] && [ "$z" -ge 3 ]; }; then
                    echo "$x,$y,$z,$white"
                fi
            done
        done
    done
}
end_task 10 "$(cylinder_and_brush)"

echo "PASS"
