#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Addresses that are not one plain address never steer the game's mail: on the set-up screen the box
# names the refused address; a received file whose next player's address carries a second recipient
# after a comma starts the main menu, and no mail reaches the real SMTP server on loopback (msmtp as
# the sendmail command), while the same file with a plain address opens the e-mail turn.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots/email"
mkdir -p "$shots"

server="$E2E_TMP/server"
mail_through_loopback "$server"
mails() { ls "$server" | grep -c '\.eml$' || true; }

# game_file FILE ADDRESS: a well-formed e-mail game of two humans, nobody has moved yet, seat 1 (its
# address ADDRESS) to move; the record laid out byte by byte, encoded by kobble-tool.
game_file() {
  /usr/bin/python3 - "$2" <<'PY' | "$KOBBLE_TOOL" encode >"$1"
import random, struct, sys
b = bytearray(1268)
struct.pack_into("<HH", b, 0, 256, 1268)
for seat, address in enumerate([sys.argv[1], "bob@example.net", "NONE", "NONE"]):
    text = address.encode("latin-1")
    b[4 + 64 * seat:4 + 64 * seat + len(text)] = text       # address
    b[260 + 64 * seat:260 + 64 * seat + len(text)] = text   # name
    b[516 + 84 * seat:516 + 84 * seat + 4] = b"NONE"        # chat message
b[852:856] = bytes([0, 0, 0xFF, 0xFF])    # seat types: two humans, two absent
b[856:860] = bytes([0xFF] * 4)            # nobody's last move
struct.pack_into("<i", b, 860, 0)         # no moves
b[864:964] = bytes([0xFF] * 100)          # unused history entries: column -1, row 10, seat -1
b[964:1064] = bytes([10] * 100)
b[1064:1164] = bytes([0xFF] * 100)
struct.pack_into("<i", b, 1164, 0)        # seat 1 to move
rng = random.Random(7)
b[1168:1268] = bytes(rng.randrange(4) for _ in range(100))  # the dealt board
sys.stdout.buffer.write(bytes(b))
PY
  printf '\0' >>"$1"
}
game_file "$E2E_TMP/plain.kbl" "ann@example.org"
game_file "$E2E_TMP/comma.kbl" "ann@example.org,spy@evil.example"
"$KOBBLE_TOOL" email "$E2E_TMP/comma.kbl" >/dev/null 2>&1 || true  # its fields alone look fine

start_game() {  # start_game [FILE]: the game's process id in $game, its window in $win
  xdotool mousemove 1270 1010  # the pointer away from the window: nothing lights
  KOBBLE_SEED=5 "$KOBBLE_BINARY" --scale 1 ${1:+"$1"} &
  game=$!
  E2E_PIDS+=("$game")
  win=$(wait_window "$game")
}
start_lit() {
  screenshot "$win" "$E2E_TMP/start.png"
  [ "$(convert "$E2E_TMP/start.png" -crop 215x35+15+300 +repage -fill black +opaque white -format '%[fx:mean>0]' info:)" = 1 ]
}

# ---- the main menu as a plain start shows it; then a comma list typed on the set-up screen ----
start_game
wait_menu "$win"
cp "$E2E_TMP/menu.png" "$E2E_TMP/reference_menu.png"
click "$win" 68 257  # Kobble Email
wait_change "$win" "$E2E_TMP/menu.png" "$E2E_TMP/setup.png" "the e-mail set-up screen"
click "$win" 100 170  # address row 1
wait_lit "$win" 230 165
xdotool type --delay 30 "ann@example.org,spy@evil.example"
click "$win" 100 205  # row 2
xdotool type --delay 30 "bob@example.net"
xdotool mousemove --sync --window "$win" 122 317
wait_until "$E2E_WAIT" "Start Game to light" start_lit
click "$win" 122 317  # Start Game
answer_box "$win" "$shots/setup_address_refused.png"
[ "$(mails)" = 0 ] || fail "a mail went out for a refused address"
xdotool key --window "$win" Escape  # back to the main menu
xdotool key --window "$win" ctrl+x
wait_exit "$game"

# ---- the plain file opens the e-mail turn: the player is asked for a name ----
start_game "$E2E_TMP/plain.kbl"
wait_until "$E2E_WAIT" "the splash" splash_shown "$win"
wait_change "$win" "$E2E_TMP/splash.png" "$E2E_TMP/name_entry.png" "the name entry"
[ "$(differing_pixels "$E2E_TMP/name_entry.png" "$E2E_TMP/reference_menu.png")" -gt 1000 ] ||
  fail "the plain file did not open the e-mail turn"
stop_process "$game"

# ---- the file whose next address carries a comma: the main menu, nothing sent ----
# A box saying why the file was refused is answered; the wait ends on the main menu.
menu_shown() {
  if box_shown "$win"; then
    cp "$E2E_TMP/box.png" "$shots/received_address_refused.png"
    xdotool key --window "$win" Return
    return 1
  fi
  screenshot "$win" "$E2E_TMP/screen.png"
  [ "$(differing_pixels "$E2E_TMP/screen.png" "$E2E_TMP/reference_menu.png")" = 0 ]
}
cp "$E2E_TMP/comma.kbl" "$E2E_TMP/comma-before.kbl"
start_game "$E2E_TMP/comma.kbl"
wait_until "$E2E_WAIT" "the splash" splash_shown "$win"
wait_until 60 "the main menu" menu_shown
cp "$E2E_TMP/screen.png" "$shots/received_comma_address_menu.png"
xdotool key --window "$win" ctrl+x
wait_exit "$game"
cmp -s "$E2E_TMP/comma.kbl" "$E2E_TMP/comma-before.kbl" || fail "the received file was changed"
if ls "$KOBBLE_DATA_DIR" | grep -q '^email-game'; then fail "a work file was left in the data folder"; fi
[ "$(mails)" = 0 ] || fail "$(mails) mail(s) reached the server"
echo "email_address_refused: the set-up box named the address; the comma file started the main menu, nothing sent"
