# The colour entry takes what is typed as text, with real keys: a letter beyond ASCII (é) and a full-width
# digit are named, not dropped, and seventeen characters are counted as seventeen. Ctrl+V pastes the
# clipboard's text and a middle click the primary selection's, each then taken by Enter as the colour of the
# next cube; the middle click places nothing.
source "$(dirname "$0")/common.sh"

# serves SELECTION TEXT : whether the selection's owner gives the text (xclip serves it from the background)
serves() {
    [ "$(xclip -o -selection "$1" 2>/dev/null)" = "$2" ]
}

start_display
start_editor
wait_for_window
wait_for_first_frame

# Keys of their own for the characters no US keyboard has, bound before they are typed: a key that xdotool
# binds only while it types may be looked up by the editor after it is bound to something else again.
xmodmap -e "keycode 248 = eacute" -e "keycode 249 = UFF18"
wait_for_frames 2
xdotool key Return
xdotool type 'é8B4513'
xdotool key Return
wait_for_lines "Color entry: 'é' is not a hex digit" 1
xdotool key --repeat 7 BackSpace
xdotool type '８B4513'
xdotool key Return
wait_for_lines "Color entry: '８' is not a hex digit" 1
xdotool key --repeat 6 BackSpace
xdotool type 0123456789abcdef0
xdotool key Return
wait_for_lines "Color entry: a colour needs six hex digits, not 17" 1
xdotool key --repeat 17 BackSpace

printf '#8B4513\n' | xclip -selection clipboard
wait_until serves clipboard '#8B4513' || fail "xclip does not serve the clipboard"
xdotool key ctrl+v Return
wait_for_lines "Typed color #8B4513" 1
click_and_wait_for_scene
[ "$line" = '{"cubes": [[6,0,0,139,69,19]]}' ] || fail "a cube of the pasted colour: $line"

printf '00ff00' | xclip -selection primary
wait_until serves primary '00ff00' || fail "xclip does not serve the primary selection"
pressed=$(count_lines "Use key pressed")
xdotool key Return
xdotool click 2
xdotool key Return
wait_for_lines "Typed color #00FF00" 1
[ "$(count_lines "Use key pressed")" -eq "$pressed" ] || fail "the middle click placed"
click_and_wait_for_scene
click_and_wait_for_scene
[ "$line" = '{"cubes": [[6,0,0,0,255,0]]}' ] || fail "a cube of the selected colour: $line"

xdotool key Escape
wait_for_editor_exit
expect_status 10
echo "PASS"
