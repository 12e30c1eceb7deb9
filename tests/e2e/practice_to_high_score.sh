#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Practice Mode played to its end by clicks on the bottom cell of column 1, a typed name, and the
# score found in the scores file through kobble-tool.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

# With this seed, playing column 1 out ends with a positive score, which makes the empty table.
KOBBLE_SEED=8 launch_menu --scale 1

click "$win" 370 218
wait_lit "$win" 18 324  # the dealt board
wait_settled "$win" "$shots/practice_game.png"

# The board is empty exactly when its bottom-left cell is; clicks there after the end do nothing.
# Each click (one selects, the next plays the selection) waits for the screen to stand still.
xdotool mousemove --sync --window "$win" 18 324
for click in $(seq 200); do
  xdotool click 1
  wait_settled "$win" "$E2E_TMP/board.png"
  [ "$(pixel "$E2E_TMP/board.png" 18 324)" = "0,0,0" ] && break
done
[ "$click" -lt 200 ] || fail "the board was not cleared after 200 clicks"
cp "$E2E_TMP/board.png" "$shots/practice_name_entry.png"

xdotool type --delay 50 "Tester"
wait_change "$win" "$shots/practice_name_entry.png" "$shots/practice_name_typed.png" "the typed name to show" 100
xdotool key Return

# The name is stored in the Practice table with the game's positive score.
wait_until "$E2E_WAIT" "the Practice table in the scores file to hold the typed name" practice_table_holds Tester
wait_settled "$win" "$shots/practice_over.png"
echo "practice_to_high_score: board cleared in $click clicks, name stored"
