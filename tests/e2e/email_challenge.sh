#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# An Email Challenge between two machines (two data folders), the mails going through msmtp to a
# real SMTP server on loopback: player A sets up two humans and a computer by clicking and typing;
# each move mail's attachment is opened with `kobble FILE` in its recipient's folder, the player
# names himself on his first turn, selects the bottom-left group, confirms, accepts the chat
# suggestion; the turns go on until both receive the summary and the statistics mailbox its copy.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots/email"
mkdir -p "$shots"
support="$(dirname "$E2E_LIB")/../support"

server="$E2E_TMP/server"
start_smtp_server "$server"

# Each player's machine: a data folder whose kobble.conf mails through msmtp to the server.
declare -A folder=([ann@example.org]="$E2E_TMP/ann" [bob@example.net]="$E2E_TMP/bob")
declare -A name=([ann@example.org]=Ann [bob@example.net]=Bob)
for who in "${!folder[@]}"; do
  mkdir -p "${folder[$who]}"
  cat >"${folder[$who]}/kobble.conf" <<CONF
MailTransport = sendmail
SendmailCommand = $MSMTP_COMMAND
StatisticsMailbox = stats@example.com
CONF
done

mails() { ls "$server" | grep -c '\.eml$' || true; }
# parsed N: mail N split into files (subject, to, body, attachment-data) under $E2E_TMP/mail-N.
parsed() {
  [ -d "$E2E_TMP/mail-$1" ] || /usr/bin/python3 "$support/mail_parse.py" "$server/msg-$1.eml" "$E2E_TMP/mail-$1"
  echo "$E2E_TMP/mail-$1"
}
more_mails_than() { [ "$(mails)" -gt "$1" ]; }
# A message box (or the chat box) stands in the middle of the window.
box_shown() {
  screen_settled "$1" "$E2E_TMP/box.png" 0.5
  [ "$(pixel "$E2E_TMP/box.png" 120 174)" = "192,192,192" ] && [ "$(pixel "$E2E_TMP/box.png" 480 174)" = "192,192,192" ]
}
start_lit() {
  screenshot "$win" "$E2E_TMP/start.png"
  [ "$(convert "$E2E_TMP/start.png" -crop 215x35+15+300 +repage -fill black +opaque white -format '%[fx:mean>0]' info:)" = 1 ]
}
# answer_boxes SHOT: waits until the screen stands still for a while; a box then is answered with
# Enter (the first one kept as SHOT) and the wait starts again; returns once no box is left.
long_settled() { screen_settled "$win" "$E2E_TMP/box.png" 1; }
answer_boxes() {
  while :; do
    wait_until 60 "the screen to stand still" long_settled
    [ "$(pixel "$E2E_TMP/box.png" 120 174)" = "192,192,192" ] && [ "$(pixel "$E2E_TMP/box.png" 480 174)" = "192,192,192" ] ||
      return 0
    [ -f "$shots/$1" ] || cp "$E2E_TMP/box.png" "$shots/$1"
    xdotool key --window "$win" Return
  done
}
# greedy_choice FILE: "C R", the cell the greedy strategy picks for the seat to move on the
# file's position (the dealt board with every recorded move played).
greedy_choice() {
  local json board moves seat
  json=$("$KOBBLE_TOOL" email "$1")
  board=$(/usr/bin/python3 -c 'import json,sys; print(json.load(sys.stdin)["initialBoard"])' <<<"$json")
  moves=$(/usr/bin/python3 -c 'import json,sys; print(" ".join("%d,%d" % (m["column"], m["row"]) for m in json.load(sys.stdin)["moves"]))' <<<"$json")
  seat=$(/usr/bin/python3 -c 'import json,sys; print(json.load(sys.stdin)["seatToMove"])' <<<"$json")
  if [ -n "$moves" ]; then
    board=$("$KOBBLE_TOOL" replay --mode practice --board "$board" --moves "$moves" |
      /usr/bin/python3 -c 'import json,sys; print(json.load(sys.stdin)["board"])')
  fi
  "$KOBBLE_TOOL" choose --board "$board" --seat "$seat" --strategy 1
}
start_game() {  # start_game FOLDER [FILE]: the game's process id in $game, its window in $win
  KOBBLE_DATA_DIR="$1" KOBBLE_SEED=$RANDOM "$KOBBLE_BINARY" --scale 1 ${2:+"$2"} &
  game=$!
  E2E_PIDS+=("$game")
  win=$(wait_window "$game")
}
quit_game() {
  xdotool key --window "$win" ctrl+x
  wait_exit "$game"
}

# ---- Player A sets up the game ----
start_game "${folder[ann@example.org]}"
wait_menu "$win"
click "$win" 68 257  # Kobble Email
wait_change "$win" "$E2E_TMP/menu.png" "$E2E_TMP/setup.png" "the e-mail set-up screen"
click "$win" 440 132  # one computer
click "$win" 100 170  # address row 1: the prompt, then typing
wait_lit "$win" 230 165
xdotool type --delay 30 "ann@example.org"
click "$win" 100 205  # row 2 stores row 1 and starts row 2
xdotool type --delay 30 "bob@example.net"
# The pointer on Start Game lights it once everything typed before has been taken.
xdotool mousemove --sync --window "$win" 122 317
wait_until "$E2E_WAIT" "Start Game to light" start_lit
wait_settled "$win" "$shots/setup.png"
click "$win" 122 317  # Start Game
wait_until 60 "the announcement and the first move mail" more_mails_than 1
wait_until "$E2E_WAIT" "the success box" box_shown "$win"
cp "$E2E_TMP/box.png" "$shots/setup_started.png"
xdotool key --window "$win" Return
quit_game
grep -q "New ZORTA Kobble Email Game" "$(parsed 1)/subject" || fail "the first mail is not the announcement"
for who in ann@example.org bob@example.net; do
  grep -qx "$who" "$server/msg-1.rcpt" || fail "the announcement did not reach $who"
done

# ---- The turns: each move mail opened on its recipient's machine ----
handled=1
turn=0
summary=""
while [ -z "$summary" ] && [ "$turn" -lt 120 ]; do
  wait_until 60 "the next mail" more_mails_than "$handled"
  handled=$((handled + 1))
  mail=$(parsed "$handled")
  if grep -q "Game Summary" "$mail/subject"; then summary=$handled; break; fi
  to=$(cat "$mail/to")
  turn=$((turn + 1))
  cp "$mail/attachment-data" "$E2E_TMP/turn-$turn.kbl"
  first=$("$KOBBLE_TOOL" email "$E2E_TMP/turn-$turn.kbl" | /usr/bin/python3 -c '
import json, sys
g = json.load(sys.stdin)
print(1 if g["moveCount"] < g["playerCount"] else 0)')
  start_game "${folder[$to]}" "$E2E_TMP/turn-$turn.kbl"
  wait_until "$E2E_WAIT" "the splash" splash_shown "$win"
  if [ "$first" = 1 ]; then
    wait_change "$win" "$E2E_TMP/splash.png" "$E2E_TMP/name.png" "the name entry"
    [ -f "$shots/name_entry.png" ] || cp "$E2E_TMP/name.png" "$shots/name_entry.png"
    xdotool type --delay 30 "${name[$to]}"
    xdotool key --window "$win" Return
  fi
  # The catch-up: each chat message in its box, answered.
  answer_boxes chat_message_shown.png
  playing=1
  played_here=0
  while [ "$playing" = 1 ]; do
    before=$(mails)
    wait_settled "$win" "$E2E_TMP/game.png"
    # The greedy choice on the position the file leads to; once the last human plays on here the
    # computers' moves are not in the file, and the bottom-left group will do.
    cell="1 10"
    [ "$played_here" = 0 ] && cell=$(greedy_choice "$E2E_TMP/turn-$turn.kbl")
    read -r column row <<<"$cell"
    click "$win" $((34 * column - 16)) $((34 * row - 16))
    wait_change "$win" "$E2E_TMP/game.png" "$E2E_TMP/selected.png" "the selection and the Confirm Move box" 100
    [ -f "$shots/confirm_move.png" ] || cp "$E2E_TMP/selected.png" "$shots/confirm_move.png"
    click "$win" 471 139  # Confirm Move
    # The chat box, the result box or the last-human notice, each answered with Enter, until the
    # screen stands still without a box (the move, the computers' turns and the mail are done).
    answer_boxes chat_dialog.png
    if [ "$(mails)" -gt "$before" ]; then playing=0; fi
    played_here=1
  done
  wait_settled "$win" "$E2E_TMP/after.png"
  [ -f "$shots/turn_over.png" ] || cp "$E2E_TMP/after.png" "$shots/turn_over.png"
  xdotool key --window "$win" Escape
  quit_game
done
[ -n "$summary" ] || fail "no summary after $turn turns"

# Both players and, as a blind copy, the statistics mailbox received the summary.
for who in ann@example.org bob@example.net stats@example.com; do
  grep -qx "$who" "$server/msg-$summary.rcpt" || fail "the summary did not reach $who"
done
# The places are competition ranks of the listed scores, best first.
/usr/bin/python3 - "$(parsed "$summary")/body" <<'PY' || fail "the summary's ranking is wrong"
import re, sys
lines = re.findall(r"   (\d)(?:st|nd|rd|th): Player \d \(\w+\) \S+(?: \d)? -> (-?\d+)\r\n", open(sys.argv[1], encoding="latin-1", newline="").read())
scores = [int(s) for _, s in lines]
assert len(lines) == 3 and scores == sorted(scores, reverse=True), lines
assert all(int(place) == 1 + sum(o > int(s) for o in scores) for place, s in lines), lines
PY
[ -f "$shots/chat_message_shown.png" ] || fail "no chat message was shown to the other player"
if grep -qi "^bcc" "$server/msg-$summary.eml"; then fail "the blind copy shows in the delivered mail"; fi
echo "email_challenge: $turn turns, summary in mail $summary"
