#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Without the pointer (xdotool key and type only): the options changed and saved by the focus (the
# settings file holds the sound and the demo mode off), then an Email Challenge of two addresses set
# up and started, its announcement and first move mailed through the real SMTP server on loopback.
source "$E2E_LIB/common.sh"
start_xvfb 1280x1024x24
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

server="$E2E_TMP/server"
mail_through_loopback "$server"
settings="$KOBBLE_DATA_DIR/kobble.qel"
setting() { sed -n "${1}p" "$settings"; }  # setting N: line N (1 sound, 2 credits, 3 demo, 4 speed)
mails() { ls "$server" | grep -c '\.eml$' || true; }
more_mails_than() { [ "$(mails)" -gt "$1" ]; }

start_game() {
  xdotool mousemove 1270 1010  # the pointer away from the window, and it stays there
  "$KOBBLE_BINARY" --scale 1 &
  game=$!
  E2E_PIDS+=("$game")
  win=$(wait_window "$game")
  wait_menu "$win"
  xdotool windowfocus --sync "$win"
}

# ---- the options: Sound Effects and Demo Mode off, saved by Return to the Main Menu ----
start_game
[ "$(setting 1)" = 1 ] && [ "$(setting 3)" = 1 ] || fail "a new settings file starts with the sound and the demo on"
# Tab lights Level Mode, four more reach Options.
xdotool key Tab Tab Tab Tab Tab
wait_change "$win" "$E2E_TMP/menu.png" "$E2E_TMP/options_lit.png" "Options lit" 100
xdotool key Return
wait_change "$win" "$E2E_TMP/options_lit.png" "$E2E_TMP/options.png" "the options screen"
# The choices in screen order: Sound On, Sound Off, Credits On, Off, Demo On, Off, Fast, Normal, View
# Shortcut Keys, Return to the Main Menu. The first Tab frames Sound On.
# Each press waits for the focus to stand where it should: keys pressed while a row changes are
# dropped, as clicks are.
xdotool key Tab Tab
wait_change "$win" "$E2E_TMP/options.png" "$E2E_TMP/sound_off_framed.png" "Sound Off framed" 20
xdotool key Return
wait_change "$win" "$E2E_TMP/sound_off_framed.png" "$shots/keys_options_sound_off.png" "the sound row to turn off" 20
xdotool key Right Right Right Right
wait_change "$win" "$shots/keys_options_sound_off.png" "$E2E_TMP/demo_off_framed.png" "Demo Off framed" 20
xdotool key Return
wait_change "$win" "$E2E_TMP/demo_off_framed.png" "$shots/keys_options_demo_off.png" "the demo row to turn off" 20
[ "$(setting 1)" = 1 ] || fail "a change of an option saved the settings before the screen was left"
xdotool key Tab Tab Tab Tab
wait_change "$win" "$shots/keys_options_demo_off.png" "$E2E_TMP/return_lit.png" "Return to the Main Menu lit" 20
xdotool key Return
wait_until "$E2E_WAIT" "the settings file to hold the sound off" test "$(setting 1)" = 0
[ "$(setting 3)" = 0 ] || fail "the demo mode was not saved off"
[ "$(setting 2)" = 2 ] && [ "$(setting 4)" = 0 ] || fail "the other options changed"
wait_settled "$win" "$E2E_TMP/menu_again.png"
[ "$(differing_pixels "$E2E_TMP/menu.png" "$E2E_TMP/menu_again.png")" = 0 ] \
  || fail "Return to the Main Menu did not lead back to the menu as it first showed"
xdotool key ctrl+x
wait_exit "$game"

# ---- an Email Challenge of two players, set up by the focus ----
start_game
# Tab lights Level Mode, five more reach Kobble Email.
xdotool key Tab Tab Tab Tab Tab Tab Return
wait_change "$win" "$E2E_TMP/menu.png" "$E2E_TMP/setup.png" "the e-mail set-up screen"
# The stops: the three player counts, the three computer counts, the two address rows in use, Start
# Game and Exit. The first Tab frames the first count; six more frame address row 1.
# The typing prompt blinks at 150 ms: a screen the same 450 ms apart has stopped.
typed_and_still() { screen_settled "$win" "$1" 0.45 && [ "$(differing_pixels "$2" "$1")" -gt 100 ]; }
xdotool key Tab Right Right Right Right Right Right Return
xdotool type --delay 30 "ann@example.org"
xdotool key Return
wait_until "$E2E_WAIT" "address 1 typed" typed_and_still "$E2E_TMP/row1.png" "$E2E_TMP/setup.png"
xdotool key Right Return
xdotool type --delay 30 "bob@example.net"
xdotool key Return
wait_until "$E2E_WAIT" "address 2 typed" typed_and_still "$shots/keys_email_setup.png" "$E2E_TMP/row1.png"
xdotool key Right Return  # Start Game
wait_until 60 "the announcement and the first move mail" more_mails_than 1
wait_until "$E2E_WAIT" "the success box" box_shown "$win"
cp "$E2E_TMP/box.png" "$shots/keys_email_started.png"
xdotool key Return
wait_until "$E2E_WAIT" "the message box to close" box_gone "$win"
grep -q "^Subject: New ZORTA Kobble Email Game" "$server/msg-1.eml" || fail "the first mail is not the announcement"
for who in ann@example.org bob@example.net; do
  grep -qx "$who" "$server/msg-1.rcpt" || fail "the announcement did not reach $who"
done
xdotool key ctrl+x
wait_exit "$game"
echo "keys_only_options_email: options saved, e-mail game set up and announced by keys alone; screenshots in $shots"
