#!/usr/bin/env bash
# Practice Mode played to its end by clicks on the bottom cell of column 1, a typed name, and the
# score found in the scores file through kobble-tool.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

# With this seed, playing column 1 out ends with a positive score, which makes the empty table.
KOBBLE_SEED=8 "$KOBBLE_BINARY" --scale 1 &
game=$!
E2E_PIDS+=("$game")
win=$(wait_window)
sleep 6  # the splash

click "$win" 370 218
wait_lit "$win" 18 324 20  # the dealt board
screenshot "$win" "$shots/practice_game.png"
[ "$(pixel "$shots/practice_game.png" 18 324)" != "0,0,0" ] || fail "the Practice board is not shown"

# The board is empty exactly when its bottom-left cell is; clicks there after the end do nothing.
xdotool mousemove --window "$win" 18 324
for pair in $(seq 100); do
  xdotool click --repeat 2 --delay 120 1
  sleep 0.3
  [ $((pair % 4)) -eq 0 ] || continue
  screenshot "$win" "$E2E_TMP/board.png"
  [ "$(pixel "$E2E_TMP/board.png" 18 324)" = "0,0,0" ] && break
done
[ "$pair" -lt 100 ] || fail "the board was not cleared after 100 moves"
sleep 0.5
screenshot "$win" "$shots/practice_name_entry.png"

xdotool type --delay 50 "Tester"
sleep 0.3
screenshot "$win" "$shots/practice_name_typed.png"
xdotool key Return
sleep 0.5
screenshot "$win" "$shots/practice_over.png"

scores=$("$KOBBLE_TOOL" scores "$KOBBLE_DATA_DIR/zk_ts.qel")
echo "$scores" | python3 -c '
import json, sys
data = json.load(sys.stdin)
text = json.dumps(data)
assert "Tester" in text, "the name is not in the scores file"
' || fail "the Practice table does not hold the typed name: $scores"
echo "practice_to_high_score: $pair moves, name stored"
