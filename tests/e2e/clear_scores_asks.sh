#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+C on the main menu asks before clearing the high scores: the filled scores file stays byte for
# byte as it was while the question is open and after Escape or No; only Yes empties it.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

write_scores_file "$KOBBLE_DATA_DIR/zk_ts.qel"
cp "$KOBBLE_DATA_DIR/zk_ts.qel" "$E2E_TMP/prepared.qel"
file_unchanged() { cmp -s "$KOBBLE_DATA_DIR/zk_ts.qel" "$E2E_TMP/prepared.qel"; }

"$KOBBLE_BINARY" --scale 1 &
game=$!
E2E_PIDS+=("$game")
win=$(wait_window "$game")
wait_menu "$win"

# ask: Ctrl+C, then the question stands over the menu and the file is as it was.
ask() {
  xdotool key ctrl+c
  wait_until "$E2E_WAIT" "the question before clearing the scores" box_shown "$win"
  file_unchanged || fail "the scores file changed while the question was open"
}
# answered KEY WHAT: the question answered by KEY; the menu comes back as it was.
answered() {
  xdotool key "$1"
  wait_until "$E2E_WAIT" "the question to close after $2" box_gone "$win"
  wait_settled "$win" "$E2E_TMP/after.png"
  [ "$(differing_pixels "$E2E_TMP/menu.png" "$E2E_TMP/after.png")" -lt 50 ] || fail "the menu did not come back after $2"
}

ask
cp "$E2E_TMP/box.png" "$shots/clear_scores_question.png"
answered Escape "Escape"
file_unchanged || fail "Escape changed the scores file"

ask
answered n "No"
file_unchanged || fail "No changed the scores file"

ask
xdotool key y
wait_until "$E2E_WAIT" "Yes to empty the scores file" scores_tables_empty "$KOBBLE_DATA_DIR/zk_ts.qel"
wait_until "$E2E_WAIT" "the question to close after Yes" box_gone "$win"

xdotool key ctrl+x
wait_exit "$game"
[ "$EXIT_STATUS" = 0 ] || fail "the game ended with status $EXIT_STATUS"
echo "clear_scores_asks: the file stayed byte for byte through Escape and No, and Yes emptied it"
