#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# 50 collations killed (SIGKILL) at random points: after each, a re-run of the same submission
# brings the folder to consistent files: the master lists hold the entry, the page shows exactly the
# lists, and no temporary file is left. The folder is on disk: its flushes give the kills the time
# between the master file and the page to fall in.
source "$E2E_LIB/common.sh"

work=$E2E_TMP
dir="$work/collation"
mkdir -p "$dir" "$work/after" "$work/in"

# The 50 submissions, each a mailed-in scores file whose Level place 1 is "Kill I" with 1000 + I.
/usr/bin/python3 - "$work/in" <<'PY'
import sys
for i in range(1, 51):
    lines = ["0"] * 124
    lines[0] = "1"
    lines[2:5] = ["Kill %d" % i, "3", str(1000 + i)]
    text = "".join(l + "\n" for l in lines)
    open("%s/%d.txt" % (sys.argv[1], i), "w").write(text + "\0" * (1024 - len(text)))
PY
for i in $(seq 50); do
  "$KOBBLE_TOOL" encode <"$work/in/$i.txt" >"$work/in/$i.qel"
  printf '\0' >>"$work/in/$i.qel"
done

# How long one whole run takes here, in microseconds: the kills fall within it.
began=$(date +%s%N)
"$KOBBLE_TOOL" collate "$work/in/1.qel" --dir "$work/calibration" 2>/dev/null || mkdir -p "$work/calibration"
"$KOBBLE_TOOL" collate "$work/in/1.qel" --dir "$work/calibration" 2>/dev/null || fail "a collation did not run"
span=$(( ($(date +%s%N) - began) / 1000 / 2 + 1000 ))

start=$SECONDS
for i in $(seq 50); do
  "$KOBBLE_TOOL" collate "$work/in/$i.qel" --dir "$dir" 2>/dev/null &
  run=$!
  sleep "$(printf '0.%06d' $(( (RANDOM * 32768 + RANDOM) % span )))"  # a random point of the run, not a wait
  kill -KILL "$run" 2>/dev/null || true
  wait "$run" 2>/dev/null || true
  status=0
  timeout 60 "$KOBBLE_TOOL" collate "$work/in/$i.qel" --dir "$dir" 2>"$work/rerun.txt" || status=$?
  [ "$status" = 0 ] || fail "the re-run after kill $i ended with status $status: $(cat "$work/rerun.txt")"
  cp -r "$dir" "$work/after/$i"
done

# After each re-run: the lists hold that run's entry, the page's four tables show the lists' scores
# and names in order, and no temporary file is left.
/usr/bin/python3 - "$work/after" <<'PY' || fail "a re-run left the folder inconsistent"
import html, os, re, sys
for i in range(1, 51):
    folder = os.path.join(sys.argv[1], str(i))
    master = open(os.path.join(folder, "top_scor.txt")).read().split("\n")
    page = open(os.path.join(folder, "top_scores.htm")).read()
    lists, at = [], 0
    for lines_per_entry in (5, 4, 5, 5):  # LMU, PMU, LMT, PMT, each after its header line
        at += 1
        entries = [master[at + k * lines_per_entry: at + (k + 1) * lines_per_entry] for k in range(25)]
        lists.append([(e[0], e[1]) for e in entries])
        at += 25 * lines_per_entry
    tables = re.findall(r"<table.*?</table>", page, re.S)
    shown = [[(html.unescape(r[1]), html.unescape(r[2])) for r in
              [re.findall(r"<b>(.*?)</b>", row, re.S) for row in re.findall(r"<tr>.*?</tr>", t, re.S)]]
             for t in tables]
    if shown != lists:
        sys.exit("after kill %d the page does not show the lists" % i)
    if ("%d" % (1000 + i), "Kill %d" % i) not in lists[0]:
        sys.exit("after kill %d the lists lack its entry" % i)
    left = [n for n in os.listdir(folder) if ".tmp." in n]
    if left:
        sys.exit("after kill %d temporary files are left: %s" % (i, left))
PY
echo "collation_kills: 50 killed collations, each made consistent by a re-run ($((SECONDS - start)) s)"
