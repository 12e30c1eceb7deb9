#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Level Mode: the Check button opens the Level Summary and "Return to Game" brings the level back.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

KOBBLE_SEED=3 launch_menu --scale 1

click "$win" 48 119
wait_lit "$win" 18 324  # the dealt board
xdotool mousemove --sync --window "$win" 590 340
wait_settled "$win" "$shots/level_game.png"

click "$win" 460 167
wait_change "$win" "$shots/level_game.png" "$shots/level_summary.png" "the Check button to open the summary"

click "$win" 300 320
xdotool mousemove --sync --window "$win" 590 340
wait_until "$E2E_WAIT" "Return to Game to leave the summary" \
  screen_changed "$win" "$shots/level_summary.png" "$E2E_TMP/level_back.png"
wait_settled "$win" "$shots/level_returned.png"
# The panel beside the board comes back as it was, from the first frame on (the board is drawn
# still, not by the intro).
for shot in "$E2E_TMP/level_back.png" "$shots/level_returned.png"; do
  convert "$shots/level_game.png" -crop 252x348+346+0 +repage "$E2E_TMP/panel_before.png"
  convert "$shot" -crop 252x348+346+0 +repage "$E2E_TMP/panel_after.png"
  diff=$(differing_pixels "$E2E_TMP/panel_before.png" "$E2E_TMP/panel_after.png")
  [ "$diff" -lt 50 ] || fail "the level did not come back unchanged ($diff pixels differ in $(basename "$shot"))"
done
[ "$(pixel "$shots/level_returned.png" 18 324)" != "0,0,0" ] || fail "the board is missing after the return"
echo "level_check_summary: summary opened and the level restored"
