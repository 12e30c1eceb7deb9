#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Game files the real program cannot open, as a player double-clicks them: after the splash a box
# says why in one line, then the main menu shows; with KOBBLE_VERBOSE=1 one line on standard error
# says what failed. The file is left as it was, no work file stays behind and no mail reaches the
# real SMTP server on loopback that the game is set up to use.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
support="$E2E_LIB/../../support"
corpus="$E2E_LIB/../../../fuzz/corpus"
mkdir -p "$shots"

mkdir -p "$E2E_TMP/smtp"
/usr/bin/python3 "$support/smtp_server.py" "$E2E_TMP/smtp" &
E2E_PIDS+=($!)
wait_until "$E2E_WAIT" "the SMTP server to listen" test -s "$E2E_TMP/smtp/port"
cat >"$KOBBLE_DATA_DIR/kobble.conf" <<EOF
MailTransport = sendmail
SendmailCommand = $(command -v msmtp) --host=127.0.0.1 --port=$(cat "$E2E_TMP/smtp/port") --auth=off --tls=off --from=kobble@example.com -t -i
EOF

# A turn file with one code letter changed on its way, and a file that never was a game file.
/usr/bin/python3 - "$corpus/fuzz_email_game_file/turn.kbl" "$E2E_TMP/changed.kbl" <<'EOF'
import sys
data = bytearray(open(sys.argv[1], "rb").read())
data[700] = ord("b") if data[700] == ord("a") else ord("a")
open(sys.argv[2], "wb").write(data)
EOF
printf 'Meeting notes\nnothing to see here\n' >"$E2E_TMP/notes.kbl"
"$KOBBLE_TOOL" email "$corpus/fuzz_email_game_file/turn.kbl" >/dev/null || fail "the seed turn file is refused"

# refused FILE LINE SHOT: kobble-tool email refuses FILE with status 2 and LINE; the game given
# FILE shows LINE in a box (kept as SHOT), then the main menu, which must look as
# $E2E_TMP/menu_reference.png does, and its standard error holds the tool's line.
refused() {
  local status=0 verdict
  verdict=$("$KOBBLE_TOOL" email "$1" 2>&1 >/dev/null) || status=$?
  [ "$status" = 2 ] && [[ "$verdict" == "kobble-tool email: $1 is refused: $2 ("*")" ]] ||
    fail "kobble-tool email gave status $status and $verdict"
  cp "$1" "$E2E_TMP/before.kbl"
  KOBBLE_VERBOSE=1 "$KOBBLE_BINARY" --scale 1 "$1" 2>"$E2E_TMP/stderr.txt" &
  game=$!
  E2E_PIDS+=("$game")
  win=$(wait_window "$game")
  wait_until "$E2E_WAIT" "the splash to be drawn" splash_shown "$win"
  answer_box "$win" "$3"
  wait_settled "$win" "$E2E_TMP/after_box.png"
  [ "$(differing_pixels "$E2E_TMP/after_box.png" "$E2E_TMP/menu_reference.png")" = 0 ] ||
    fail "$1: the main menu did not follow the box"
  local expected="kobble: ${verdict#kobble-tool email: }"
  [ "$(grep -c 'is refused' "$E2E_TMP/stderr.txt")" = 1 ] && grep -qxF "$expected" "$E2E_TMP/stderr.txt" ||
    fail "$1: standard error holds $(cat "$E2E_TMP/stderr.txt"), not $expected"
  xdotool key ctrl+x
  wait_exit "$game"
  cmp -s "$1" "$E2E_TMP/before.kbl" || fail "$1 was changed"
  ! ls "$KOBBLE_DATA_DIR" | grep -q '^email-game' || fail "$1: a work file was left in the data folder"
}

# The main menu as a plain start shows it, with the pointer where it stays for the other starts.
xdotool mousemove 0 0
launch_window --scale 1
wait_menu "$win"
wait_settled "$win" "$E2E_TMP/menu_reference.png"
xdotool key ctrl+x
wait_exit "$game"

refused "$E2E_TMP/changed.kbl" "This file was changed after it was sent." "$shots/refused_game_file_changed.png"
refused "$E2E_TMP/notes.kbl" "This is not a Kobble game file." "$shots/refused_game_file_not_a_game.png"
[ "$(ls "$E2E_TMP/smtp" | grep -c '\.eml$' || true)" = 0 ] || fail "a mail reached the SMTP server"
echo "refused_game_file: each file named its reason in a box, then the main menu; nothing changed or sent"
