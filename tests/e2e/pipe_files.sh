#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Named pipes never hang the game: given as the scores file to collate (.qel) both programs end with
# status 2; given as the e-mail game file (.kbl) the game still comes up; standing in the scores
# file's place it says in its box that it cannot read the file, plays on, and leaves the pipe alone.
# Every wait is bounded: a pipe opened the ordinary way would block for ever.
source "$E2E_LIB/common.sh"

mkfifo "$E2E_TMP/scores.qel" "$E2E_TMP/turn.kbl"

status=0
timeout 60 env -u DISPLAY "$KOBBLE_BINARY" "$E2E_TMP/scores.qel" 2>"$E2E_TMP/collate.txt" || status=$?
[ "$status" = 2 ] || fail "kobble PIPE.qel ended with status $status: $(cat "$E2E_TMP/collate.txt")"
grep -q "scores.qel cannot be read (Not a regular file)" "$E2E_TMP/collate.txt" ||
  fail "kobble PIPE.qel did not say why: $(cat "$E2E_TMP/collate.txt")"
status=0
timeout 60 "$KOBBLE_TOOL" collate "$E2E_TMP/scores.qel" 2>"$E2E_TMP/tool.txt" || status=$?
[ "$status" = 2 ] || fail "kobble-tool collate PIPE.qel ended with status $status: $(cat "$E2E_TMP/tool.txt")"

start_xvfb
# Something is drawn (the splash, or a box about the file): the game got past reading it.
game_drew() {
  screenshot "$1" "$E2E_TMP/drawn.png"
  [ "$(lit_percent "$E2E_TMP/drawn.png")" -gt 5 ]
}
"$KOBBLE_BINARY" --scale 1 "$E2E_TMP/turn.kbl" &
game=$!
E2E_PIDS+=("$game")
win=$(wait_window "$game")
wait_until "$E2E_WAIT" "the game opened with a pipe as its game file to draw" game_drew "$win"
stop_process "$game"

rm -f "$KOBBLE_DATA_DIR/zk_ts.qel"  # the first game wrote a fresh one
mkfifo "$KOBBLE_DATA_DIR/zk_ts.qel"
"$KOBBLE_BINARY" --scale 1 &
game=$!
E2E_PIDS+=("$game")
win=$(wait_window "$game")
box_shown() {
  screen_settled "$1" "$E2E_TMP/box.png" 0.5
  [ "$(pixel "$E2E_TMP/box.png" 120 174)" = "192,192,192" ] && [ "$(pixel "$E2E_TMP/box.png" 480 174)" = "192,192,192" ]
}
wait_until "$E2E_WAIT" "the box saying the scores file cannot be read" box_shown "$win"
xdotool key --window "$win" Return
wait_menu "$win"
[ -p "$KOBBLE_DATA_DIR/zk_ts.qel" ] || fail "the pipe in the scores file's place was replaced"
echo "pipe_files: pipes as a game file, a scores file to collate and the scores file never hang the game"
