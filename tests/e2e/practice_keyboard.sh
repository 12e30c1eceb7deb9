#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A Practice game played to its end with the keyboard only (xdotool key): Space twice plays the
# cursor's piece, which starts at the bottom-left and follows the board. Screenshots of the cell
# cursor and of the colour-blind shapes (F2) at scales 1 and 3.
source "$E2E_LIB/common.sh"
start_xvfb 1920x1200x24  # room for the window at scale 3
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

# With this seed, playing the bottom-left piece out ends with a positive score, which makes the table.
KOBBLE_SEED=8 launch_menu --scale 1
xdotool windowfocus --sync "$win"

click "$win" 370 218
wait_lit "$win" 18 324  # the dealt board
wait_settled "$win" "$E2E_TMP/dealt.png"

# The cursor: a cyan frame in the gutters around the bottom-left piece, then one column to the right.
# cyan_at WINDOW X Y: the pixel at (X, Y) is the cursor's cyan.
cyan_at() {
  screenshot "$1" "$E2E_TMP/poll.png"
  [ "$(pixel "$E2E_TMP/poll.png" "$2" "$3")" = "0,255,255" ]
}
xdotool key Right
wait_until "$E2E_WAIT" "the cursor around the bottom-left piece" cyan_at "$win" 0 320
xdotool key Right
wait_settled "$win" "$shots/keyboard_cursor_s1.png"
[ "$(pixel "$shots/keyboard_cursor_s1.png" 34 320)" = "0,255,255" ] || fail "no cursor frame around column 2"
[ "$(pixel "$shots/keyboard_cursor_s1.png" 0 320)" = "0,0,0" ] || fail "the old frame was not taken away"
xdotool key Left

xdotool key F2
wait_change "$win" "$shots/keyboard_cursor_s1.png" "$shots/shapes_s1.png" "the shapes to appear" 100
[ -f "$KOBBLE_DATA_DIR/kobble.conf" ] && grep -qx "Shapes = on" "$KOBBLE_DATA_DIR/kobble.conf" \
  || fail "kobble.conf does not keep Shapes = on"

# Keys only from here.
play_out_by_space "$win"
cp "$E2E_TMP/board.png" "$shots/keyboard_name_entry.png"

xdotool type --delay 50 "Keys"
wait_change "$win" "$shots/keyboard_name_entry.png" "$shots/keyboard_name_typed.png" "the typed name to show" 100
xdotool key Return
wait_until "$E2E_WAIT" "the Practice table to hold the name typed after a keyboard game" practice_table_holds Keys
wait_settled "$win" "$E2E_TMP/over.png"
xdotool key n  # N on the play-again prompt: the main menu
wait_change "$win" "$E2E_TMP/over.png" "$E2E_TMP/menu_again.png" "the main menu after N"
stop_process "$game"

# Scale 3, the shapes still on from kobble.conf: the cursor and the shapes as a player sees them.
KOBBLE_SEED=8 launch_window --scale 3
# A big window may come up after its splash is over, so the menu is not awaited as a change: the
# Practice button is clicked until a board stands on black (the splash's ground is not black).
practice_dealt() {
  click "$win" $((370 * 3)) $((218 * 3))
  wait_settled "$win" "$E2E_TMP/dealt3.png"
  [ "$(pixel "$E2E_TMP/dealt3.png" $((18 * 3)) $((324 * 3)))" != "0,0,0" ] &&
    [ "$(pixel "$E2E_TMP/dealt3.png" $((345 * 3)) $((200 * 3)))" = "0,0,0" ] &&
    [ "$(pixel "$E2E_TMP/dealt3.png" $((33 * 3)) $((320 * 3)))" = "0,0,0" ]
}
wait_until "$E2E_WAIT" "a Practice board at scale 3" practice_dealt
xdotool windowfocus --sync "$win"
xdotool key Right Up space
wait_change "$win" "$E2E_TMP/dealt3.png" "$shots/keyboard_shapes_s3.png" "the cursor and a selection at scale 3" 100
[ "$(pixel "$shots/keyboard_shapes_s3.png" 2 $((300 * 3)))" = "0,255,255" ] || fail "no cursor frame at scale 3"
echo "practice_keyboard: board cleared in $SPACES_USED keys, name stored; screenshots in $shots"
