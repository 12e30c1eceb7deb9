# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers for end-to-end tests: a private Xvfb display, temporary home folders, the game's window,
# screenshots and pixels. Source it; it cleans up after itself on exit.
set -euo pipefail

E2E_TMP=$(mktemp -d)
E2E_PIDS=()
e2e_cleanup() {
  # The last started first: the game goes before the X server it draws on.
  local i
  for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do stop_process "${E2E_PIDS[i]}"; done
  rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
trap "exit 1" HUP INT PIPE TERM  # a stopped test still stops its game and X server

# stop_process PID: asks a child to end, and makes it after ten seconds. A child already waited
# for is left alone: its number may belong to another process by now.
stop_process() {
  local fields
  fields=($(process_fields "$1")) || return 0
  [ "${fields[1]}" = "$$" ] || return 0
  kill "$1" 2>/dev/null || return 0
  local tenths
  for ((tenths = 0; tenths < 100; tenths++)); do process_ended "$1" && break; sleep 0.1; done
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

fail() { echo "FAIL: $*" >&2; exit 1; }

# Every file the game writes stays in the temporary folder.
export HOME="$E2E_TMP/home" KOBBLE_DATA_DIR="$E2E_TMP/data" XDG_DATA_HOME="$E2E_TMP/xdg-data" \
       XDG_CONFIG_HOME="$E2E_TMP/xdg-config" XDG_CACHE_HOME="$E2E_TMP/xdg-cache" \
       KOBBLE_COLLATION_DIR="$E2E_TMP/collation" SDL_AUDIODRIVER=dummy
mkdir -p "$HOME" "$KOBBLE_DATA_DIR" "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$KOBBLE_COLLATION_DIR"

# How long any one wait may last before the test fails; generous, since the machine may be busy.
E2E_WAIT=${E2E_WAIT:-30}

# wait_until SECONDS WHAT COMMAND [ARGS...]: runs COMMAND until it succeeds, a tenth of a second
# apart; fails ("waited SECONDS s for WHAT") once SECONDS have passed.
wait_until() {
  local limit=$1 what=$2
  shift 2
  local deadline=$((SECONDS + limit))
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || fail "waited ${limit}s for $what"
    sleep 0.1
  done
}

# start_xvfb [WxHxDEPTH]: starts a private Xvfb (default 1280x1024x24). It picks a free display
# number itself and reports it (-displayfd): tests that run at the same time, here or in other
# checkouts, never share or take over a display.
# -noreset: by default the server resets when its last client leaves, and a game connecting in that
# moment (just after the readiness check's xdpyinfo left) is refused and ends with "No display".
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${1:-1280x1024x24}" -nolisten tcp -noreset 3>"$E2E_TMP/display" >"$E2E_TMP/xvfb.log" 2>&1 &
  E2E_PIDS+=($!)
  wait_until "$E2E_WAIT" "Xvfb to report its display number" test -s "$E2E_TMP/display"
  export DISPLAY=":$(head -n 1 "$E2E_TMP/display")"
  wait_until "$E2E_WAIT" "Xvfb accepting clients on $DISPLAY" display_ready
}
display_ready() { xdpyinfo >/dev/null 2>&1; }

# wait_window PID: waits until the game (process PID) maps its window, named "ZORTA Kobble PC";
# prints the window's id. Fails at once when the game ends first; when the window is late, says
# where the game and its children stand.
wait_window() {
  local deadline=$((SECONDS + 2 * E2E_WAIT))
  until window_or_end "$1" >/dev/null; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      describe_process "$1"
      fail "waited $((2 * E2E_WAIT))s for the game's window to appear"
    fi
    sleep 0.1
  done
  game_window || fail "the game (process $1) ended before its window appeared"
}
# launch_window [ARGS...]: starts the game with ARGS and waits for its window; sets game and win.
launch_window() {
  "$KOBBLE_BINARY" "$@" &
  game=$!
  E2E_PIDS+=("$game")
  win=$(wait_window "$game")
}
# launch_menu [ARGS...]: launch_window, then waits for the main menu to stand after the splash.
launch_menu() {
  launch_window "$@"
  wait_menu "$win"
}
describe_process() {
  local child
  echo "game $1: state $(process_fields "$1" | cut -d' ' -f1), waiting in $(cat "/proc/$1/wchan" 2>/dev/null)" >&2
  for child in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
    echo "  child $child: $({ tr '\0' ' ' <"/proc/$child/cmdline"; } 2>/dev/null)" >&2
  done
  echo "  windows: $(xdotool search --name 'ZORTA' 2>/dev/null | tr '\n' ' ')" >&2
}
window_or_end() { game_window || process_ended "$1"; }
game_window() {
  local id
  id=$(xdotool search --onlyvisible --name '^ZORTA Kobble PC$' 2>/dev/null | head -n 1 || true)
  [ -n "$id" ] && echo "$id"
}

# screenshot WINDOW FILE: the window's content as PNG.
screenshot() { import -window "$1" "$2"; }

# pixel FILE X Y: "r,g,b" of one pixel of a screenshot.
pixel() {
  convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# differing_pixels FILE1 FILE2: how many pixels of two screenshots differ.
differing_pixels() {
  local out
  out=$(compare -metric AE "$1" "$2" null: 2>&1 || true)
  echo "${out%% *}"
}

# lit_percent FILE: the share of the screenshot, in percent, that is not (nearly) black.
lit_percent() { convert "$1" -threshold 5% -format '%[fx:int(mean*100)]' info:; }

# screen_settled WINDOW FILE [SECONDS]: true when two screenshots SECONDS (default 0.3) apart are the
# same (no animation, deal or move is under way); the second stays in FILE.
screen_settled() {
  screenshot "$1" "$E2E_TMP/settling.png"
  sleep "${3:-0.3}"
  screenshot "$1" "$2"
  [ "$(differing_pixels "$E2E_TMP/settling.png" "$2")" = 0 ]
}

# wait_settled WINDOW FILE: waits until the screen stands still; leaves it in FILE.
wait_settled() { wait_until "$E2E_WAIT" "the screen to stand still" screen_settled "$1" "$2"; }

# screen_changed WINDOW BEFORE FILE [PIXELS]: true when a screenshot (left in FILE) differs from the
# screenshot BEFORE in more than PIXELS pixels (default 1000: a new screen, not a highlight).
screen_changed() {
  screenshot "$1" "$3"
  [ "$(differing_pixels "$2" "$3")" -gt "${4:-1000}" ]
}

# wait_change WINDOW BEFORE FILE WHAT [PIXELS]: waits until the screen differs from the screenshot
# BEFORE (as screen_changed) and stands still; leaves it in FILE. WHAT names the change for the failure.
wait_change() { wait_until "$E2E_WAIT" "$4" changed_and_settled "$1" "$2" "$3" "${5:-1000}"; }
changed_and_settled() {
  screen_settled "$1" "$3" && [ "$(differing_pixels "$2" "$3")" -gt "$4" ]
}

# wait_menu WINDOW: waits for the splash (a picture, not a black window) and then for the main menu
# that replaces it; leaves them in $E2E_TMP/splash.png and $E2E_TMP/menu.png.
wait_menu() {
  wait_until "$E2E_WAIT" "the splash to be drawn" splash_shown "$1"
  wait_change "$1" "$E2E_TMP/splash.png" "$E2E_TMP/menu.png" "the main menu to replace the splash"
}
splash_shown() {
  screenshot "$1" "$E2E_TMP/splash.png"
  [ "$(lit_percent "$E2E_TMP/splash.png")" -gt 5 ]
}

# wait_lit WINDOW X Y: waits until the pixel at (X, Y) of the window is not black.
wait_lit() { wait_until "$E2E_WAIT" "something drawn at ($2, $3)" pixel_lit "$@"; }
pixel_lit() {
  screenshot "$1" "$E2E_TMP/poll.png"
  [ "$(pixel "$E2E_TMP/poll.png" "$2" "$3")" != "0,0,0" ]
}

# click WINDOW X Y: a left click at window-relative physical pixels, once the pointer is there.
click() { xdotool mousemove --sync --window "$1" "$2" "$3" click 1; }

# play_out_by_space WINDOW: Space until the board is cleared (its bottom-left cell black), at most
# 200 keys; each Space selects or plays the cursor's piece. Leaves the last screen in
# $E2E_TMP/board.png and the number of keys in SPACES_USED.
play_out_by_space() {
  for SPACES_USED in $(seq 200); do
    xdotool key space
    wait_settled "$1" "$E2E_TMP/board.png"
    [ "$(pixel "$E2E_TMP/board.png" 18 324)" = "0,0,0" ] && return 0
  done
  fail "the board was not cleared after 200 keys"
}

# practice_table_holds NAME: the Practice table of the scores file holds NAME with a positive score.
practice_table_holds() {
  "$KOBBLE_TOOL" scores "$KOBBLE_DATA_DIR/zk_ts.qel" 2>/dev/null | /usr/bin/python3 -c '
import json, sys
table = json.load(sys.stdin)["practice"]
sys.exit(0 if any(e["name"] == sys.argv[1] and e["score"] > 0 for e in table) else 1)
' "$1"
}

# wait_exit PID: waits for the process (a child of this shell) to end; sets EXIT_STATUS.
wait_exit() {
  wait_until "$E2E_WAIT" "process $1 to end" process_ended "$1"
  EXIT_STATUS=0
  wait "$1" || EXIT_STATUS=$?
}
# process_fields PID: the fields of /proc/PID/stat after the command's name (state, parent, ...);
# fails when there is no such process.
process_fields() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  echo "${stat##*) }"
}
# A child that ended stays a zombie (state Z) until waited for.
process_ended() {
  local fields
  fields=($(process_fields "$1")) || return 0
  [ "${fields[0]}" = Z ]
}

# box_shown WINDOW: a message box (its grey face) covers a good part of the window; the screenshot
# stays in $E2E_TMP/box.png.
box_shown() {
  screenshot "$1" "$E2E_TMP/box.png"
  local grey
  grey=$(convert "$E2E_TMP/box.png" -fill white -opaque "rgb(192,192,192)" -fill black +opaque white \
         -format '%[fx:int(mean*100)]' info:)
  [ "$grey" -gt 5 ]
}
box_gone() { ! box_shown "$1"; }
# answer_box WINDOW SHOT: waits for the box, keeps it in SHOT, answers it with Enter.
answer_box() {
  wait_until "$E2E_WAIT" "a message box" box_shown "$1"
  cp "$E2E_TMP/box.png" "$2"
  xdotool key Return
  wait_until "$E2E_WAIT" "the message box to close" box_gone "$1"
}

# start_smtp_server FOLDER: the loopback SMTP server of tests/support/smtp_server.py, storing what it
# accepts in FOLDER (msg-N.eml, msg-N.rcpt); sets MSMTP_COMMAND to the msmtp command that mails
# through it.
start_smtp_server() {
  mkdir -p "$1"
  /usr/bin/python3 "$(dirname "$E2E_LIB")/../support/smtp_server.py" "$1" &
  E2E_PIDS+=($!)
  wait_until "$E2E_WAIT" "the SMTP server to listen" test -s "$1/port"
  MSMTP_COMMAND="$(command -v msmtp) --host=127.0.0.1 --port=$(cat "$1/port") --auth=off --tls=off --from=kobble@example.com -t -i"
}

# mail_through_loopback FOLDER: the loopback SMTP server storing what it accepts in FOLDER, and the
# data folder's kobble.conf sending the game's mail to it (msmtp as the sendmail command).
mail_through_loopback() {
  start_smtp_server "$1"
  cat >"$KOBBLE_DATA_DIR/kobble.conf" <<CONF
MailTransport = sendmail
SendmailCommand = $MSMTP_COMMAND
StatisticsMailbox = stats@example.com
CONF
}

# write_scores_file FILE: a scores file with full tables (Level: Ann 91400 at level 12 first; Practice:
# Kim 15001 first, its last two places empty), written through kobble-tool's block encoder.
write_scores_file() {
  /usr/bin/python3 - >"$E2E_TMP/scores.txt" <<'EOF'
import sys
level = [("Ann", 91400, 12), ("Bob", 82385, 11), ("Cy", 50000, 9), ("Dee", 30000, 8), ("Eve", 12000, 6),
         ("Fay", 8000, 5), ("Gus", 3000, 3), ("Hal", 1250, 2), ("Ida", 501, 1), ("Jo", 500, 1)]
practice = [("Kim", 15001), ("Lou", 13500), ("Max", 9000), ("Ned", 6000), ("Oz", 4000),
            ("Pat", 2000), ("Quin", 900), ("Ray", 451), ("NONE", 0), ("NONE", 0)]
empty = "NONE\n0\n0\n" * 10
# Each place is three lines: the name, the level (0 in Practice) and the score.
text = "1\n\n" + "".join("%s\n%d\n%d\n" % (n, lv, s) for n, s, lv in level) + "\n" + empty + "\n" \
       + "".join("%s\n0\n%d\n" % e for e in practice) + "\n" + empty
sys.stdout.write(text + "\0" * (1024 - len(text)))
EOF
  "$KOBBLE_TOOL" encode <"$E2E_TMP/scores.txt" >"$1"
  printf '\0' >>"$1"
}

# scores_tables_empty FILE: every place of both tables in the scores file is NONE with 0.
scores_tables_empty() {
  "$KOBBLE_TOOL" scores "$1" 2>/dev/null | /usr/bin/python3 -c '
import json, sys
t = json.load(sys.stdin)
sys.exit(0 if all(e["name"] == "NONE" and e["score"] == 0 for k in ("level", "practice") for e in t[k]) else 1)
'
}
