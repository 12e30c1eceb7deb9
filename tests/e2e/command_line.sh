#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on the command line: --help and --version answer and end, an unknown option is
# refused, a start without a display ends at once with a message, and a scale too large for the
# display is reduced to the largest that fits, with one line saying so.
source "$E2E_LIB/common.sh"

"$KOBBLE_BINARY" --help >"$E2E_TMP/help.txt" || fail "--help ended with status $?"
grep -q '^usage: kobble' "$E2E_TMP/help.txt" || fail "--help printed no usage"
"$KOBBLE_BINARY" --version | grep -q '^kobble (ZORTA Kobble PC) [0-9]' || fail "--version printed no version"
status=0
"$KOBBLE_BINARY" --no-such-option 2>"$E2E_TMP/unknown.txt" || status=$?
[ "$status" = 2 ] && grep -q 'unknown option --no-such-option' "$E2E_TMP/unknown.txt" ||
  fail "an unknown option gave status $status: $(cat "$E2E_TMP/unknown.txt")"

start=$SECONDS
status=0
timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY "$KOBBLE_BINARY" 2>"$E2E_TMP/nodisplay.txt" || status=$?
[ "$status" != 0 ] && [ "$status" != 124 ] || fail "without a display the game ended with status $status"
[ $((SECONDS - start)) -le 5 ] || fail "without a display the game took $((SECONDS - start)) s to end"
grep -q 'No display' "$E2E_TMP/nodisplay.txt" || fail "without a display: no message ($(cat "$E2E_TMP/nodisplay.txt"))"

start_xvfb  # 1280 x 1024: scale 4 (2392 pixels wide) does not fit, scale 2 does
"$KOBBLE_BINARY" --scale 4 2>"$E2E_TMP/scale.txt" &
game=$!
E2E_PIDS+=("$game")
win=$(wait_window "$game")
width=$(xdotool getwindowgeometry "$win" | awk '/Geometry/ { split($2, size, "x"); print size[1] }')
[ "$width" = 1196 ] || fail "--scale 4 on a 1280-pixel display made a window $width pixels wide"
grep -qx 'kobble: scale 4 does not fit the display; using 2' "$E2E_TMP/scale.txt" ||
  fail "no line about the reduced scale: $(cat "$E2E_TMP/scale.txt")"
echo "command_line: help, version, unknown option, no display and a reduced scale behave"
