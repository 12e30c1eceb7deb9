#!/usr/bin/env bash
# Level Mode: the Check button opens the Level Summary and "Return to Game" brings the level back.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

KOBBLE_SEED=3 "$KOBBLE_BINARY" --scale 1 &
game=$!
E2E_PIDS+=("$game")
win=$(wait_window)
sleep 6  # the splash

click "$win" 48 119
wait_lit "$win" 18 324 20  # the dealt board
xdotool mousemove --window "$win" 590 340
sleep 0.3
screenshot "$win" "$shots/level_game.png"

click "$win" 460 167
sleep 0.5
screenshot "$win" "$shots/level_summary.png"
changed=$(compare -metric AE "$shots/level_game.png" "$shots/level_summary.png" null: 2>&1 || true)
[ "${changed%% *}" -gt 1000 ] || fail "the Check button did not open the summary"

click "$win" 300 320
xdotool mousemove --window "$win" 590 340
sleep 0.5
screenshot "$win" "$shots/level_returned.png"
# The panel beside the board comes back as it was (the board is drawn still, not by the intro).
convert "$shots/level_game.png" -crop 252x348+346+0 +repage "$E2E_TMP/panel_before.png"
convert "$shots/level_returned.png" -crop 252x348+346+0 +repage "$E2E_TMP/panel_after.png"
diff=$(compare -metric AE "$E2E_TMP/panel_before.png" "$E2E_TMP/panel_after.png" null: 2>&1 || true)
[ "${diff%% *}" -lt 50 ] || fail "the level did not come back unchanged ($diff pixels differ)"
[ "$(pixel "$shots/level_returned.png" 18 324)" != "0,0,0" ] || fail "the board is missing after the return"
echo "level_check_summary: summary opened and the level restored"
