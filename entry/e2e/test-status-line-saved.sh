# The status line says whether the scene file holds the newest change: "castle.json, saved" ends before
# x 330, while "castle.json, not saved: Is a directory" reaches past it, once the file has turned into a
# folder, until a save succeeds again.
source "$(dirname "$0")/common.sh"

# Points over the line's text rows, from x 330 to 470.
mapfile -t beyond_points < <(point_grid 330 2 470 15 2 27)

text_beyond_yes() {
    white_at "${beyond_points[@]}"
}

text_beyond_no() {
    ! text_beyond_yes
}

# until_text_beyond yes|no WHY
until_text_beyond() {
    wait_until "text_beyond_$1" || fail "$2"
}

start_display
start_editor "@castle.json"
wait_for_window
wait_for_first_frame
until_text_beyond no "a new scene file's line is long"

click_and_wait_for_scene
wait_for_file "$work/castle.json" "$line"
until_text_beyond no "a saved scene file's line is long"

rm "$work/castle.json"
mkdir "$work/castle.json"
expect_one_more_failure "$work/castle.json" "Is a directory"
until_text_beyond yes "the line does not say why the save failed"

rmdir "$work/castle.json"
click_and_wait_for_scene
wait_for_file "$work/castle.json" "$line"
until_text_beyond no "the line still says the save failed"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
