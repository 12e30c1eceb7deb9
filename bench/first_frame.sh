#!/usr/bin/env bash
# Start-up benchmark: the game against a bare SDL2 window of the same size (tests/support), run
# interleaved under one Xvfb. For each program: the time from its start to its first painted frame
# (a window showing at least three colours) and its resident memory 3 s later; the medians of six
# runs and the game's ratio to the bare window, at scale 1 and scale 3. Prints figures only.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
source "$(dirname "$0")/../tests/e2e/lib/common.sh"
# As a player starts it: with the desktop's own sound set-up, whatever it is (the e2e helpers pick
# SDL's silent driver).
unset SDL_AUDIODRIVER
probe=$build/tests/first_frame_probe
game=$build/kobble
bare=$build/tests/bare_sdl_window
runs=6
start_xvfb 1920x1200x24  # room for the window at scale 3

# measure OUT SCALE PROGRAM: appends "<ms> <kB> <cpu ms>" of one start to OUT.
measure() {
  local out=$1 scale=$2 program=$3
  "$probe" 3 "$program" --scale "$scale" >>"$out" 2>>"$E2E_TMP/probe.log" ||
    { cat "$E2E_TMP/probe.log" >&2; fail "no first frame from $(basename "$program") at scale $scale"; }
}
# median FILE COLUMN: the median of one column of numbers.
median() {
  sort -n -k "$2" "$1" | awk -v c="$2" '{v[NR] = $c} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# A first start of each, not counted: the game installs its desktop records, the files get cached.
measure "$E2E_TMP/warm" 1 "$game"
measure "$E2E_TMP/warm" 1 "$bare"
echo "first painted frame and resident memory 3 s later: medians of $runs interleaved starts under one Xvfb"
for scale in 1 3; do
  : >"$E2E_TMP/game.$scale"
  : >"$E2E_TMP/bare.$scale"
  for ((run = 0; run < runs; run++)); do
    measure "$E2E_TMP/game.$scale" "$scale" "$game"
    measure "$E2E_TMP/bare.$scale" "$scale" "$bare"
  done
  awk -v scale="$scale" \
      -v gf="$(median "$E2E_TMP/game.$scale" 1)" -v gm="$(median "$E2E_TMP/game.$scale" 2)" \
      -v gc="$(median "$E2E_TMP/game.$scale" 3)" -v bc="$(median "$E2E_TMP/bare.$scale" 3)" \
      -v bf="$(median "$E2E_TMP/bare.$scale" 1)" -v bm="$(median "$E2E_TMP/bare.$scale" 2)" 'BEGIN {
    printf "scale %d  kobble: %5.1f ms %5.1f MB   bare SDL2: %5.1f ms %5.1f MB   ratio: frame %.2f, memory %.2f\n",
           scale, gf, gm / 1024, bf, bm / 1024, gf / bf, gm / bm
    printf "         processor time to the first frame: kobble %.1f ms, bare SDL2 %.1f ms, ratio %.2f\n", gc, bc, gc / bc
  }'
  for name in game bare; do
    echo "  $name runs (ms kB cpu-ms): $(paste -sd, "$E2E_TMP/$name.$scale" | sed 's/,/, /g')"
  done
done
