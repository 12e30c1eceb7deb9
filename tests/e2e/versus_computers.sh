#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Versus Mode with all four seats computers plays out without input and ends with a winner's text;
# the computers' glides are drawn, and the player's pointer, parked outside the window, stays put.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

KOBBLE_SEED=5 launch_menu --scale 1

click "$win" 146 168
wait_change "$win" "$E2E_TMP/menu.png" "$E2E_TMP/player_types_first.png" "the player-types screen"
click "$win" 168 137  # seat 1 becomes a computer (seats 2..4 are computers by default)
wait_change "$win" "$E2E_TMP/player_types_first.png" "$shots/player_types.png" \
  "seat 1 to show as a computer" 100
click "$win" 150 325  # Start Game
xdotool mousemove --sync 5 5  # parked outside the centred window
parked=$(xdotool getmouselocation --shell | grep -E '^(X|Y)=' | tr '\n' ' ')

# The game is over when the screen stands still for a second (computers move without such a pause),
# the board's upper rows are gone (the prompt stands there) and coloured text fills the winner's area.
coloured_text() {
  convert "$1" -crop 383x50+2+175 +repage -colorspace HSL -channel G -separate \
    -format '%[fx:maxima]' info: | awk '{ exit !($1 > 0.5) }'
}
game_over() {
  screen_settled "$win" "$E2E_TMP/versus.png" 1 &&
    [ "$(pixel "$E2E_TMP/versus.png" 18 160)" = "0,0,0" ] && coloured_text "$E2E_TMP/versus.png"
}
# A whole game of four computers: longer than one screen's wait.
wait_until 120 "the game to end with a winner's text" game_over
cp "$E2E_TMP/versus.png" "$shots/versus_winner.png"
now=$(xdotool getmouselocation --shell | grep -E '^(X|Y)=' | tr '\n' ' ')
[ "$now" = "$parked" ] || fail "the pointer parked at $parked ended at $now"
echo "versus_computers: the game ended with a winner's text"
