#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The splash of an opened game file gives way to a key, which goes no further: a letter pressed
# there is not typed into the name entry that follows (the window's key and its typed character are
# both used up), and Escape pressed there does not give up a game that opens without a name entry.
source "$E2E_LIB/common.sh"
start_xvfb
first_turn="$E2E_LIB/../../../fuzz/corpus/fuzz_email_game_file/turn.kbl"  # the third seat's first turn

# A later turn: two humans on a board of orange and blue singles have each taken the bottom-left
# piece, so the file opens on the game itself after the catch-up, without a name entry.
/usr/bin/python3 - >"$E2E_TMP/record.bin" <<'EOF'
import struct, sys
r = bytearray(1268)
struct.pack_into("<HH", r, 0, 256, 1268)
for seat, (address, name) in enumerate([("ann@example.org", "Ann"), ("bob@example.net", "Bob"),
                                        ("NONE", "NONE"), ("NONE", "NONE")]):
    r[4 + 64 * seat:4 + 64 * seat + len(address)] = address.encode()
    r[260 + 64 * seat:260 + 64 * seat + len(name)] = name.encode()
    r[516 + 84 * seat:516 + 84 * seat + 4] = b"NONE"
struct.pack_into("<4b4bi", r, 852, 0, 0, -1, -1, 0, 1, -1, -1, 2)
for i in range(100):
    column, row, seat = (1, 10, i + 1) if i < 2 else (0, 0, 0)
    struct.pack_into("<b", r, 864 + i, column - 1)
    struct.pack_into("<b", r, 964 + i, 10 - row)
    struct.pack_into("<b", r, 1064 + i, seat - 1)
struct.pack_into("<4b", r, 1164, 0, 0, 0, 0)
for f in range(10):
    for k in range(10):
        r[1168 + 10 * f + k] = (f + k) % 2
sys.stdout.buffer.write(bytes(r))
EOF
later_turn="$E2E_TMP/later.kbl"
"$KOBBLE_TOOL" encode <"$E2E_TMP/record.bin" >"$later_turn"
printf '\0' >>"$later_turn"
"$KOBBLE_TOOL" email "$later_turn" >/dev/null || fail "the later turn file is refused"

# start_turn FILE: the game opened with a turn file, its splash drawn; sets game and win.
start_turn() {
  launch_window --scale 1 "$1"
  wait_until "$E2E_WAIT" "the splash to be drawn" splash_shown "$win"
}
# lit_in FILE W H X Y: the brightest red, green or blue value inside the area, 0 when it is black.
lit_in() {
  convert "$1" -crop "${2}x${3}+${4}+${5}" +repage \
    -format '%[fx:int(255*max(maxima.r,max(maxima.g,maxima.b)))]' info:
}
# orange_percent FILE W H X Y: the share of the area in the game's orange (255, 128, 0).
orange_percent() {
  convert "$1" -crop "${2}x${3}+${4}+${5}" +repage -fill white -fuzz 10% -opaque "rgb(255,128,0)" \
    -fill black +opaque white -format '%[fx:int(mean*100)]' info:
}

start_turn "$first_turn"
xdotool key --window "$win" x
wait_change "$win" "$E2E_TMP/splash.png" "$E2E_TMP/name_entry.png" "the name entry after the splash"
[ "$(lit_in "$E2E_TMP/name_entry.png" 230 45 20 285)" != 0 ] || fail "no name entry after the splash"
[ "$(lit_in "$E2E_TMP/name_entry.png" 300 45 250 285)" = 0 ] || fail "the key that ended the splash was typed as a name"
# Ctrl+X cuts text in the name entry: Escape leaves the entry first.
xdotool key Escape ctrl+x
wait_exit "$game"

# Escape: once the catch-up has replayed Bob's move the game screen stands ("Kobble Email" in
# orange at the top right), not the main menu.
start_turn "$later_turn"
xdotool key --window "$win" Escape
wait_change "$win" "$E2E_TMP/splash.png" "$E2E_TMP/after_escape.png" "the game after the splash"
long_settled() { screen_settled "$win" "$E2E_TMP/after_escape.png" 1; }
wait_until "$E2E_WAIT" "the catch-up to end" long_settled
[ "$(orange_percent "$E2E_TMP/after_escape.png" 190 45 378 5)" -gt 5 ] ||
  fail "Escape on the splash left the opened game"
xdotool key ctrl+x
wait_exit "$game"
echo "opened_game_splash: a key ends the splash and goes no further"
