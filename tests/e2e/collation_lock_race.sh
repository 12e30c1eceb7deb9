#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A collation's boxes never hold the folder: `kobble FILE.qel` showing its "too high" box (and then
# its summary) while `kobble-tool collate` runs on the same folder; afterwards both entries are in
# the lists and on the page, or the second run said plainly that it did not run (status 2, the busy
# line) and the first one's entry is there.
source "$E2E_LIB/common.sh"

# submission FILE LMU_NAME LMU_SCORE PMU_NAME PMU_SCORE: a mailed-in scores file with place 1 of the
# Level and Practice blocks filled, through kobble-tool's block encoder.
submission() {
  /usr/bin/python3 - "$2" "$3" "$4" "$5" >"$E2E_TMP/submission.txt" <<'PY'
import sys
lmu_name, lmu_score, pmu_name, pmu_score = sys.argv[1:]
lines = ["0"] * 124
lines[0] = "1"
lines[2:5] = [lmu_name, "3", lmu_score]
lines[64:67] = [pmu_name, "0", pmu_score]
text = "".join(l + "\n" for l in lines)
sys.stdout.write(text + "\0" * (1024 - len(text)))
PY
  "$KOBBLE_TOOL" encode <"$E2E_TMP/submission.txt" >"$1"
  printf '\0' >>"$1"
}

# lists_hold NAME...: the master file lists every NAME.
lists_hold() {
  local name
  for name in "$@"; do grep -qx "$name" "$KOBBLE_COLLATION_DIR/top_scor.txt" || return 1; done
}

# box_window TITLE: the id of the window of that title (SDL names its boxes in UTF-8 only, which
# xdotool's search does not read).
box_window() { xwininfo -root -children 2>/dev/null | grep -F "\"$1\":" | awk '{ print $1; exit }'; }
box_up() { [ -n "$(box_window "$1")" ]; }
# answer TITLE: waits for the windowless box of that title and answers it with Enter.
answer() {
  wait_until "$E2E_WAIT" "the box \"$1\"" box_up "$1"
  local id
  id=$(box_window "$1")
  xdotool windowfocus --sync "$id" 2>/dev/null || true
  xdotool key --window "$id" Return
  wait_until "$E2E_WAIT" "the box \"$1\" to close" box_gone_by_title "$1"
}
box_gone_by_title() { ! box_up "$1"; }

start_xvfb
submission "$E2E_TMP/first.qel" Greedy 100001 Patient 5000
submission "$E2E_TMP/second.qel" Quick 3000 Second 4000

# SDL's own X11 box (without it SDL tries zenity first, which fails here and sends the box to stderr).
SDL_VIDEODRIVER=x11 "$KOBBLE_BINARY" "$E2E_TMP/first.qel" 2>"$E2E_TMP/first.txt" &
first=$!
E2E_PIDS+=("$first")
wait_until "$E2E_WAIT" "the first run's \"too high\" box" box_up "Processing High Score"

status=0
timeout 60 "$KOBBLE_TOOL" collate "$E2E_TMP/second.qel" 2>"$E2E_TMP/second.txt" || status=$?
case "$status" in
  0) second_ran=1 ;;
  2) grep -q "the folder is busy: another collation holds its lock" "$E2E_TMP/second.txt" ||
       fail "the second run ended with status 2 without saying the folder was busy: $(cat "$E2E_TMP/second.txt")"
     second_ran=0 ;;
  *) fail "the second run ended with status $status: $(cat "$E2E_TMP/second.txt")" ;;
esac
[ "$second_ran" = 1 ] || echo "collation_lock_race: the second run said the folder was busy"
box_up "Processing High Score" || fail "the first run's box closed by itself"

answer "Processing High Score"
answer "ZORTA Kobble High Score Processing"
wait_exit "$first"
[ "$EXIT_STATUS" = 0 ] || fail "kobble FILE.qel ended with status $EXIT_STATUS: $(cat "$E2E_TMP/first.txt")"

lists_hold Patient || fail "the first run's entry is not in the lists"
grep -q "<b>Patient</b>" "$KOBBLE_COLLATION_DIR/top_scores.htm" || fail "the first run's entry is not on the page"
! grep -qx Greedy "$KOBBLE_COLLATION_DIR/top_scor.txt" || fail "the too-high score was listed"
if [ "$second_ran" = 1 ]; then
  lists_hold Quick Second || fail "the second run's entries were lost: $(cat "$E2E_TMP/second.txt")"
  grep -q "<b>Second</b>" "$KOBBLE_COLLATION_DIR/top_scores.htm" || fail "the second run's entry is not on the page"
fi
echo "collation_lock_race: a collation's boxes never hold the folder; no entry is lost"
