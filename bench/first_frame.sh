#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: the game against two yardsticks built in tests/support, run interleaved under
# one Xvfb: a program that does the same start-up work as the game (a window of its size, its splash
# decoded with the game's PNG decoder and shown, "start.wav" played through SDL's own audio), and a
# bare SDL2 window of the same size. For each program: the time from its start to its first painted
# frame (a window showing at least three colours), its resident memory 3 s later and the shared
# libraries it has loaded then; the medians of fifteen runs and the game's ratios to both yardsticks, at
# scale 1 and scale 3, and the libraries the game loads beyond the same-work program. Prints figures
# only.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
source "$(dirname "$0")/../tests/e2e/lib/common.sh"
# As a player starts it: with the desktop's own sound set-up, whatever it is (the e2e helpers pick
# SDL's silent driver).
unset SDL_AUDIODRIVER
export KOBBLE_RESOURCES=$build/resources  # the same pictures and sound for the game and its yardstick
probe=$build/tests/first_frame_probe
declare -A program=([game]=$build/kobble [same]=$build/tests/same_work_window [bare]=$build/tests/bare_sdl_window)
# Fifteen: fewer do not settle a difference of a few per cent on a busy two-core machine (each start
# takes over 3 s, so this is about five minutes).
runs=${FIRST_FRAME_RUNS:-15}
start_xvfb 1920x1200x24  # room for the window at scale 3

# measure NAME SCALE: appends "<ms> <kB> <cpu ms> <libraries>" of one start to $E2E_TMP/NAME.SCALE and
# keeps the list of its libraries in $E2E_TMP/NAME.libraries.
measure() {
  local name=$1 scale=$2
  "$probe" --libraries "$E2E_TMP/$name.libraries" 3 "${program[$name]}" --scale "$scale" \
    >>"$E2E_TMP/$name.$scale" 2>>"$E2E_TMP/probe.log" ||
    { cat "$E2E_TMP/probe.log" >&2; fail "no first frame from $(basename "${program[$name]}") at scale $scale"; }
}
# median NAME SCALE COLUMN: the median of one column of the runs' numbers.
median() {
  sort -n -k "$3" "$E2E_TMP/$1.$2" |
    awk -v c="$3" '{v[NR] = $c} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'
}

# A first start of each, not counted: the game installs its desktop records, the files get cached.
for name in game same bare; do measure "$name" 1; done
echo "first painted frame, resident memory and loaded libraries 3 s later: medians of $runs interleaved starts under one Xvfb"
for scale in 1 3; do
  for name in game same bare; do : >"$E2E_TMP/$name.$scale"; done
  for ((run = 0; run < runs; run++)); do
    for name in game same bare; do measure "$name" "$scale"; done
  done
  awk -v scale="$scale" \
      -v gf="$(median game "$scale" 1)" -v gm="$(median game "$scale" 2)" -v gc="$(median game "$scale" 3)" \
      -v gl="$(median game "$scale" 4)" \
      -v sf="$(median same "$scale" 1)" -v sm="$(median same "$scale" 2)" -v sc="$(median same "$scale" 3)" \
      -v sl="$(median same "$scale" 4)" \
      -v bf="$(median bare "$scale" 1)" -v bm="$(median bare "$scale" 2)" -v bc="$(median bare "$scale" 3)" \
      -v bl="$(median bare "$scale" 4)" 'BEGIN {
    printf "scale %d  kobble: %5.1f ms %5.1f MB %3d libraries   same-work: %5.1f ms %5.1f MB %3d libraries   bare SDL2: %5.1f ms %5.1f MB %3d libraries\n",
           scale, gf, gm / 1024, gl, sf, sm / 1024, sl, bf, bm / 1024, bl
    printf "         ratio to the same-work program: frame %.2f, memory %.2f   (to the bare window: frame %.2f, memory %.2f)\n",
           gf / sf, gm / sm, gf / bf, gm / bm
    printf "         processor time to the first frame: kobble %.1f ms, same-work %.1f ms, bare SDL2 %.1f ms (ratio to the same-work program %.2f)\n",
           gc, sc, bc, gc / sc
  }'
  for name in game same bare; do
    echo "  $name runs (ms kB cpu-ms libraries): $(paste -sd, "$E2E_TMP/$name.$scale" | sed 's/,/, /g')"
  done
done
echo "libraries kobble loads that the same-work program does not: $(comm -23 "$E2E_TMP/game.libraries" \
  "$E2E_TMP/same.libraries" | xargs -r -n1 basename | tr '\n' ' ')"
