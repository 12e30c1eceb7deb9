#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The whole way through a Practice game without the pointer (xdotool key only): Tab to the menu's
# Practice Mode button and Enter, Space until the board is cleared, the name typed, then the
# play-again prompt's No by the focus, back to the main menu as it first showed.
source "$E2E_LIB/common.sh"
start_xvfb 1280x1024x24
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

# With this seed, playing the bottom-left piece out ends with a positive score, which makes the table.
KOBBLE_SEED=8 launch_menu --scale 1
xdotool windowfocus --sync "$win"

# The first Tab lights Level Mode, three more reach Practice Mode (the menu's own lit buttons).
xdotool key Tab
wait_change "$win" "$E2E_TMP/menu.png" "$shots/keys_menu_focus.png" "Level Mode lit by the first Tab" 100
xdotool key Tab Tab Tab
wait_change "$win" "$shots/keys_menu_focus.png" "$E2E_TMP/practice_lit.png" "Practice Mode lit" 100
xdotool key Return
wait_lit "$win" 18 324  # the dealt board
wait_settled "$win" "$E2E_TMP/dealt.png"

play_out_by_space "$win"

xdotool type --delay 50 "Tabby"
wait_change "$win" "$E2E_TMP/board.png" "$E2E_TMP/typed.png" "the typed name to show" 100
xdotool key Return
wait_until "$E2E_WAIT" "the Practice table to hold the name typed" practice_table_holds Tabby
wait_settled "$win" "$E2E_TMP/over.png"

# The prompt's tiles by the focus: Tab lights Yes, Right moves on to No, Enter presses it.
xdotool key Tab
wait_change "$win" "$E2E_TMP/over.png" "$shots/keys_prompt_yes.png" "Yes lit by Tab" 50
xdotool key Right
wait_change "$win" "$shots/keys_prompt_yes.png" "$shots/keys_prompt_no.png" "No lit by Right" 50
xdotool key Return
wait_change "$win" "$shots/keys_prompt_no.png" "$E2E_TMP/menu_again.png" "the main menu after No"
[ "$(differing_pixels "$E2E_TMP/menu.png" "$E2E_TMP/menu_again.png")" = 0 ] \
  || fail "the main menu came back other than it first showed"
stop_process "$game"
echo "keys_only_practice: board cleared in $SPACES_USED keys, name stored, back at the menu; screenshots in $shots"
