#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Escape during a Level run that has points asks first: No leaves the board as it was and the level
# goes on; Yes returns to the main menu.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

"$KOBBLE_BINARY" --scale 1 &
game=$!
E2E_PIDS+=("$game")
win=$(wait_window "$game")
wait_menu "$win"

click "$win" 48 119  # Level Mode: level 1's fixed board
wait_lit "$win" 18 324
# Column 1's bottom piece belongs to a group of five orange pieces: two clicks remove it for points.
click "$win" 18 324
click "$win" 18 324
xdotool mousemove --sync --window "$win" 590 340
wait_settled "$win" "$E2E_TMP/scored.png"
convert "$E2E_TMP/scored.png" -crop 340x340+0+0 +repage "$E2E_TMP/board.png"

xdotool key Escape
wait_until "$E2E_WAIT" "the question before leaving the level" box_shown "$win"
cp "$E2E_TMP/box.png" "$shots/level_escape_question.png"
xdotool key n
wait_until "$E2E_WAIT" "the question to close after No" box_gone "$win"
wait_settled "$win" "$E2E_TMP/kept.png"
[ "$(differing_pixels "$E2E_TMP/scored.png" "$E2E_TMP/kept.png")" -lt 50 ] || fail "No did not leave the level as it was"

xdotool key Escape
wait_until "$E2E_WAIT" "the question again" box_shown "$win"
xdotool key y
wait_change "$win" "$E2E_TMP/kept.png" "$E2E_TMP/menu_again.png" "Yes to show the main menu"
[ "$(differing_pixels "$E2E_TMP/menu.png" "$E2E_TMP/menu_again.png")" -lt 50 ] || fail "Yes did not show the main menu"

xdotool key ctrl+x
wait_exit "$game"
echo "level_escape_asks: No kept the level, Yes left it"
