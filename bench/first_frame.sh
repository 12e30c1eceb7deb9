#!/usr/bin/env bash
# Start-up benchmark: the time from starting the real program to its first shown frame, under Xvfb,
# at scale 1 and scale 3 (five runs each after a first start that installs the desktop records;
# prints every run and the median).
set -euo pipefail
build=${1:-build}
source "$(dirname "$0")/../tests/e2e/lib/common.sh"
start_xvfb
first_frame_logged() { grep -q first-frame "$1" 2>/dev/null; }
# The first start installs the desktop records; the runs measured are ordinary starts.
KOBBLE_REPORT_FIRST_FRAME=1 "$build/kobble" --scale 1 2>"$E2E_TMP/warm.log" &
warm=$!
wait_until "$E2E_WAIT" "the first start's first frame" first_frame_logged "$E2E_TMP/warm.log"
stop_process "$warm"
for scale in 1 3; do
  times=()
  for _ in 1 2 3 4 5; do
    log="$E2E_TMP/frame.log"
    started=$(date +%s%N)
    KOBBLE_REPORT_FIRST_FRAME=1 "$build/kobble" --scale "$scale" 2>"$log" &
    pid=$!
    wait_until "$E2E_WAIT" "a first frame at scale $scale" first_frame_logged "$log"
    stop_process "$pid"
    shown=$(awk '/first-frame-realtime-ns/ {print $2}' "$log")
    [ -n "$shown" ] || fail "no frame was shown at scale $scale"
    times+=($(( (shown - started) / 1000000 )))
  done
  sorted=($(printf '%s\n' "${times[@]}" | sort -n))
  echo "first frame at scale $scale: ${times[*]} ms (median ${sorted[2]} ms)"
done
