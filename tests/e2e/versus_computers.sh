#!/usr/bin/env bash
# Versus Mode with all four seats computers plays out without input and ends with a winner's text.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

KOBBLE_SEED=5 "$KOBBLE_BINARY" --scale 1 &
game=$!
E2E_PIDS+=("$game")
win=$(wait_window)
sleep 6  # the splash

click "$win" 146 168
sleep 0.5
click "$win" 168 137  # seat 1 becomes a computer (seats 2..4 are computers by default)
sleep 0.8
screenshot "$win" "$shots/player_types.png"
click "$win" 150 325  # Start Game

# The game is over when the screen stops changing (computers move without pause), the board's
# upper rows are gone (the prompt stands there) and coloured text fills the winner's area.
coloured_text() {
  convert "$1" -crop 383x50+2+175 +repage -colorspace HSL -channel G -separate \
    -format '%[fx:maxima]' info: | awk '{ exit !($1 > 0.5) }'
}
screenshot "$win" "$E2E_TMP/previous.png"
for _ in $(seq 50); do
  sleep 1
  screenshot "$win" "$E2E_TMP/versus.png"
  changed=$(compare -metric AE "$E2E_TMP/previous.png" "$E2E_TMP/versus.png" null: 2>&1 || true)
  cp "$E2E_TMP/versus.png" "$E2E_TMP/previous.png"
  [ "${changed%% *}" -eq 0 ] || continue
  [ "$(pixel "$E2E_TMP/versus.png" 18 160)" = "0,0,0" ] || continue
  if coloured_text "$E2E_TMP/versus.png"; then
    sleep 1.5  # the text's flashing
    screenshot "$win" "$shots/versus_winner.png"
    echo "versus_computers: the game ended with a winner's text"
    exit 0
  fi
done
screenshot "$win" "$shots/versus_winner.png"
fail "no winner's text within 50 s"
