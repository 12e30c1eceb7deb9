#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# "Send in Scores" through the desktop's mail program (MailTransport = compose), with a stand-in
# xdg-email first on PATH: when it finds no mail program (its status 3) the failure box is shown and
# the attachment's copy is gone; when it hands the mail over the success box is shown and the copy
# stays for the mail program. With the score mailbox still at its built-in placeholder the box says
# that score posting is not set up, and xdg-email is never run.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

# The stand-in keeps its arguments, one a line, in handed-over.PID, and answers as xdg-email does.
mkdir -p "$E2E_TMP/bin"
cat >"$E2E_TMP/bin/xdg-email" <<STANDIN
#!/bin/sh
printf '%s\n' "\$@" >"$E2E_TMP/handed-over.\$\$"
[ -e "$E2E_TMP/mailer-works" ] && exit 0
echo "xdg-email: no method available for opening the mail" >&2
exit 3
STANDIN
chmod +x "$E2E_TMP/bin/xdg-email"
export PATH="$E2E_TMP/bin:$PATH"
calls() { ls "$E2E_TMP" | grep -c '^handed-over\.' || true; }
copies() { find "$KOBBLE_DATA_DIR/mail-attachments" -type f 2>/dev/null | wc -l; }

write_conf() {  # write_conf [SCORE_MAILBOX]
  { echo "MailTransport = compose"; [ -z "${1:-}" ] || echo "ScoreMailbox = $1"; } >"$KOBBLE_DATA_DIR/kobble.conf"
}
launch() {
  xdotool mousemove 1270 1010  # the pointer away from the window: nothing lights
  "$KOBBLE_BINARY" --scale 1 &
  game=$!
  E2E_PIDS+=("$game")
  win=$(wait_window "$game")
  wait_menu "$win"
}
open_top_scores() {  # open_top_scores SHOT
  screenshot "$win" "$E2E_TMP/before.png"
  click "$win" 520 258
  wait_change "$win" "$E2E_TMP/before.png" "$1" "the Top Scores screen"
}
# box_height FILE: how many rows of the screenshot the grey box covers.
box_height() {
  convert "$1" -fill white -opaque "rgb(192,192,192)" -fill black +opaque white -trim -format '%h' info:
}

# ---- no mail program: the failure box ----
write_conf collector@kobble.test
launch
open_top_scores "$E2E_TMP/top_scores.png"
click "$win" 537 73  # Send in Scores
answer_box "$win" "$shots/scores_compose_failed.png"
[ "$(calls)" = 1 ] || fail "xdg-email was run $(calls) times"
args=$(cat "$E2E_TMP"/handed-over.*)
[ "$(sed -n 1p <<<"$args")" = "--utf8" ] && [ "$(sed -n 2p <<<"$args")" = "--attach" ] ||
  fail "xdg-email was given: $args"
case "$(sed -n 3p <<<"$args")" in
  "$KOBBLE_DATA_DIR/mail-attachments/"*/scores.qel) ;;
  *) fail "the attachment is not the game's copy: $args" ;;
esac
case "$(sed -n 4p <<<"$args")" in
  "mailto:collector@kobble.test?subject=ZORTA%20Kobble%20High%20Scores&body="*) ;;
  *) fail "not the one mailto: URI: $args" ;;
esac
[ "$(wc -l <<<"$args")" = 4 ] || fail "more arguments than expected: $args"
[ "$(copies)" = 0 ] || fail "the copy of a mail not handed over was kept"

# ---- the mail program takes it: the success box, the copy kept for it ----
touch "$E2E_TMP/mailer-works"
screenshot "$win" "$E2E_TMP/screen.png"
click "$win" 537 298  # Main Menu
wait_change "$win" "$E2E_TMP/screen.png" "$E2E_TMP/menu_again.png" "the main menu"
open_top_scores "$E2E_TMP/top_scores_again.png"
click "$win" 537 73
answer_box "$win" "$E2E_TMP/scores_compose_sent.png"
[ "$(calls)" = 2 ] || fail "xdg-email was run $(calls) times"
[ "$(copies)" = 1 ] || fail "the handed-over mail's copy is missing"
cmp -s "$(find "$KOBBLE_DATA_DIR/mail-attachments" -type f)" "$KOBBLE_DATA_DIR/zk_ts.qel" ||
  fail "the copy is not the scores file"
# The failure box carries the error, the advice and the support line: it is the taller one.
[ "$(box_height "$shots/scores_compose_failed.png")" -gt "$(box_height "$E2E_TMP/scores_compose_sent.png")" ] ||
  fail "the failure box is no taller than the success box"
xdotool key --window "$win" ctrl+x
wait_exit "$game"

# ---- the placeholder mailbox: score posting is not set up ----
write_conf
launch
open_top_scores "$E2E_TMP/top_scores_placeholder.png"
click "$win" 537 73
answer_box "$win" "$shots/scores_not_set_up.png"
[ "$(calls)" = 2 ] || fail "xdg-email was run for the placeholder mailbox"
xdotool key --window "$win" ctrl+x
wait_exit "$game"
echo "scores_mail_compose: the failure box without a mail program, the success box with one, the not-set-up box"
