#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Top Scores screen of the real program with a scores file made beforehand: both tables shown
# (screenshots at scale 1 and 2), "Send in Scores" through msmtp to a real SMTP server on loopback
# (one mail a visit, its attachment the scores file), "Online Scores" through a stand-in xdg-open
# (and the box when no browser starts), and "Reset Scores" emptying the file once answered Yes.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
support="$E2E_LIB/../../support"
mkdir -p "$shots"

# ---- the scores file, written through kobble-tool's block encoder ----
write_scores_file "$KOBBLE_DATA_DIR/zk_ts.qel"
"$KOBBLE_TOOL" scores "$KOBBLE_DATA_DIR/zk_ts.qel" >"$E2E_TMP/tables.json"
grep -q '"Ann"' "$E2E_TMP/tables.json" || fail "the prepared scores file does not decode"
cp "$KOBBLE_DATA_DIR/zk_ts.qel" "$E2E_TMP/prepared.qel"

# ---- a real SMTP server on loopback, msmtp as the sendmail command ----
start_smtp_server "$E2E_TMP/smtp"
page="https://scores.example.org/scores/top_scores.htm?from=kobble"
cat >"$KOBBLE_DATA_DIR/kobble.conf" <<EOF
MailTransport = sendmail
SendmailCommand = $MSMTP_COMMAND
ScoreMailbox = collector@example.org
OnlineScoresPage = $page
EOF

# ---- a stand-in browser opener, first on PATH; it finds no browser while no-browser exists ----
mkdir -p "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/xdg-open" <<EOF
#!/bin/sh
[ -e "$E2E_TMP/no-browser" ] && exit 3
printf '%s\n' "\$*" >>"$E2E_TMP/opened"
EOF
chmod +x "$E2E_TMP/bin/xdg-open"
export PATH="$E2E_TMP/bin:$PATH"

messages() { ls "$E2E_TMP/smtp" | grep -c '\.eml$' || true; }

# open_top_scores WINDOW SCALE SHOT: from the main menu to the settled Top Scores screen.
open_top_scores() {
  screenshot "$1" "$E2E_TMP/before.png"
  click "$1" $((520 * $2)) $((258 * $2))
  wait_change "$1" "$E2E_TMP/before.png" "$3" "the Top Scores screen"
}

# launch SCALE: the game at that scale, up to its main menu; sets game and win.
launch() {
  "$KOBBLE_BINARY" --scale "$1" &
  game=$!
  E2E_PIDS+=("$game")
  win=$(wait_window "$game")
  wait_menu "$win"
}

# ---- scale 2: the screen as a player sees it on a large display ----
launch 2
open_top_scores "$win" 2 "$shots/top_scores_scale2.png"
xdotool key ctrl+x
wait_exit "$game"

# ---- scale 1: the buttons ----
launch 1
open_top_scores "$win" 1 "$shots/top_scores_scale1.png"

click "$win" 537 73  # Send in Scores
wait_until "$E2E_WAIT" "the scores mail to reach the SMTP server" test -e "$E2E_TMP/smtp/msg-1.eml"
answer_box "$win" "$shots/top_scores_sent.png"
/usr/bin/python3 "$support/mail_parse.py" "$E2E_TMP/smtp/msg-1.eml" "$E2E_TMP/mail1"
[ "$(cat "$E2E_TMP/mail1/subject")" = "ZORTA Kobble High Scores" ] || fail "subject: $(cat "$E2E_TMP/mail1/subject")"
grep -qx "collector@example.org" "$E2E_TMP/smtp/msg-1.rcpt" || fail "the mail did not go to the score mailbox"
[ "$(cat "$E2E_TMP/mail1/attachment-name")" = "scores.qel" ] || fail "the attachment is not named scores.qel"
cmp -s "$E2E_TMP/mail1/attachment-data" "$E2E_TMP/prepared.qel" || fail "the attachment is not the scores file"
"$KOBBLE_TOOL" scores "$E2E_TMP/mail1/attachment-data" >"$E2E_TMP/mailed.json"
cmp -s "$E2E_TMP/mailed.json" "$E2E_TMP/tables.json" || fail "the attachment decodes to other tables"

# A second click in the same visit sends nothing. The next click (Online Scores) is handled after
# it, so once the page is opened the second Send has been handled too.
click "$win" 537 73
click "$win" 537 148  # Online Scores
wait_until "$E2E_WAIT" "the stand-in xdg-open to be started" test -s "$E2E_TMP/opened"
[ "$(cat "$E2E_TMP/opened")" = "$page" ] || fail "opened: $(cat "$E2E_TMP/opened")"
[ "$(messages)" = 1 ] || fail "a second click in one visit sent another mail"

# No browser: the window says so.
touch "$E2E_TMP/no-browser"
click "$win" 537 148
answer_box "$win" "$shots/top_scores_no_browser.png"

# Back to the menu and in again: it sends again.
screenshot "$win" "$E2E_TMP/screen.png"
click "$win" 537 298  # Main Menu
wait_change "$win" "$E2E_TMP/screen.png" "$E2E_TMP/menu_again.png" "the main menu"
open_top_scores "$win" 1 "$E2E_TMP/top_scores_again.png"
click "$win" 537 73
wait_until "$E2E_WAIT" "the second visit's mail" test -e "$E2E_TMP/smtp/msg-2.eml"
answer_box "$win" "$E2E_TMP/sent_again.png"
[ "$(messages)" = 2 ] || fail "expected two mails, found $(messages)"

# Reset Scores asks first; Yes empties every place of both tables in the file.
click "$win" 537 223
wait_until "$E2E_WAIT" "the question before the reset" box_shown "$win"
cp "$E2E_TMP/box.png" "$shots/top_scores_reset_question.png"
cmp -s "$KOBBLE_DATA_DIR/zk_ts.qel" "$E2E_TMP/prepared.qel" || fail "the scores file changed before the answer"
xdotool key y
wait_until "$E2E_WAIT" "the scores file to be emptied" scores_tables_empty "$KOBBLE_DATA_DIR/zk_ts.qel"
wait_settled "$win" "$shots/top_scores_reset.png"
xdotool key ctrl+x
wait_exit "$game"
echo "top_scores: two mails in two visits, the page opened, the no-browser box shown, the tables reset"
