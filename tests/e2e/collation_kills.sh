#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# 50 collations killed (SIGKILL) at random points: after each, a re-run of the same submission
# brings the folder to consistent files: the master lists hold the entry, the page shows exactly the
# lists, and no temporary file is left.
source "$E2E_LIB/common.sh"

dir="$KOBBLE_COLLATION_DIR"

# submission FILE NAME SCORE: a mailed-in scores file whose Level place 1 is NAME with SCORE.
submission() {
  /usr/bin/python3 - "$2" "$3" >"$E2E_TMP/submission.txt" <<'PY'
import sys
lines = ["0"] * 124
lines[0] = "1"
lines[2:5] = [sys.argv[1], "3", sys.argv[2]]
text = "".join(l + "\n" for l in lines)
sys.stdout.write(text + "\0" * (1024 - len(text)))
PY
  "$KOBBLE_TOOL" encode <"$E2E_TMP/submission.txt" >"$1"
  printf '\0' >>"$1"
}

# consistent NAME: the lists hold NAME, the page's four tables show the lists' scores and names in
# order, and nothing temporary is left.
consistent() {
  /usr/bin/python3 - "$dir/top_scor.txt" "$dir/top_scores.htm" "$1" <<'PY' || return 1
import html, re, sys
master, page, name = open(sys.argv[1]).read().split("\n"), open(sys.argv[2]).read(), sys.argv[3]
lists, at = [], 0
for lines_per_entry in (5, 4, 5, 5):  # LMU, PMU, LMT, PMT; after a header line each
    at += 1
    entries = [master[at + k * lines_per_entry: at + (k + 1) * lines_per_entry] for k in range(25)]
    lists.append([(e[0], e[1]) for e in entries])
    at += 25 * lines_per_entry
tables = re.findall(r"<table.*?</table>", page, re.S)
shown = [[(html.unescape(r[1]), html.unescape(r[2])) for r in
          [re.findall(r"<b>(.*?)</b>", row, re.S) for row in re.findall(r"<tr>.*?</tr>", t, re.S)]]
         for t in tables]
if shown != lists:
    sys.exit("the page does not show the lists")
if not any(n == name for _, n in lists[0]):
    sys.exit("the lists lack " + name)
PY
  ! ls "$dir" | grep -q '\.tmp\.'
}

start=$SECONDS
for i in $(seq 50); do
  name="Kill $i"
  submission "$E2E_TMP/kill.qel" "$name" $((1000 + i))
  "$KOBBLE_TOOL" collate "$E2E_TMP/kill.qel" --dir "$dir" 2>/dev/null &
  run=$!
  sleep "$(printf "0.%03d" $((RANDOM % 40)))"  # a random point of the run, not a wait
  kill -KILL "$run" 2>/dev/null || true
  wait "$run" 2>/dev/null || true
  status=0
  timeout 60 "$KOBBLE_TOOL" collate "$E2E_TMP/kill.qel" --dir "$dir" 2>"$E2E_TMP/rerun.txt" || status=$?
  [ "$status" = 0 ] || fail "the re-run after kill $i ended with status $status: $(cat "$E2E_TMP/rerun.txt")"
  consistent "$name" || fail "after kill $i and a re-run the folder is not consistent"
done
echo "collation_kills: 50 killed collations, each made consistent by a re-run ($((SECONDS - start)) s)"
