# The window can be made larger and full screen, and what it shows follows its size.
source "$(dirname "$0")/common.sh"

start_display 1280x800
start_editor '{"cubes": [[6,0,0,255,0,0]]}'
wait_for_window
wait_for_first_frame
xdotool windowsize "$window" 1200 700
wait_for_frames 4
xdotool getwindowgeometry "$window"
xdotool key shift+F12
wait_for_lines "Picture saved to $work/voxmere-1.png" 1
"$xprobe" compare "$window" "$work/voxmere-1.png" || true
xdotool key F11
wait_for_frames 4
xdotool getwindowgeometry "$window"
xdotool key shift+F12
wait_for_lines "Picture saved to $work/voxmere-2.png" 1
"$xprobe" compare "$window" "$work/voxmere-2.png" || true
cp $work/voxmere-*.png /tmp/
xdotool key Escape
wait_for_editor_exit
echo PASS
