#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game under Xvfb: splash, then the main menu with its nine buttons and the window's icon;
# Quit ends it with status 0.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

"$KOBBLE_BINARY" --scale 1 &
game=$!
E2E_PIDS+=("$game")
win=$(wait_window "$game")

# The splash is a picture (waited for until it is not nearly black); the menu replaces it.
wait_menu "$win"
cp "$E2E_TMP/splash.png" "$shots/splash.png"
cp "$E2E_TMP/menu.png" "$shots/main_menu.png"
# The desktop got the window's icon, set once the splash was shown. (Read whole before matching: a
# grep -q that stops early would leave xprop writing into a closed pipe, failing under pipefail.)
icon=$(xprop -id "$win" _NET_WM_ICON)
[[ $icon == *'Icon (128 x 128)'* ]] || fail "the window has no 128 x 128 icon"
size=$(identify -format '%wx%h' "$shots/main_menu.png")
[ "$size" = "598x348" ] || fail "window content is $size, expected 598x348"

# Every button shows its bitmap: the centre of each is not black.
for centre in "48 119" "146 168" "239 215" "370 218" "474 153" "68 258" "521 257" "339 33" "558 105"; do
  set -- $centre
  [ "$(pixel "$shots/main_menu.png" "$1" "$2")" != "0,0,0" ] || fail "menu button at ($1, $2) is black"
done

# An idle menu blocks in its event loop: over three seconds of measuring it uses next to no CPU (a
# spinning loop would use all three).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
before=$(cpu_ticks)
sleep 3
used=$(( $(cpu_ticks) - before ))
[ "$used" -lt 30 ] || fail "the idle menu used $used clock ticks of CPU in 3 s"

click "$win" 558 104
wait_exit "$game"
[ "$EXIT_STATUS" = "0" ] || fail "Quit ended the game with status $EXIT_STATUS"
echo "menu_quit: splash, menu and Quit passed"
