#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The credits in the real game: the spiral in the title starts them, the heading stays over the cards
# as they change, and Escape brings the main menu back at the next card change. A screenshot of an
# animated card is kept. The idle attract cycle runs on the virtual clock in the unit tests, whose
# whole-screen fingerprints keep pictures of its demos and top scores in build/screenshots/screens.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

"$KOBBLE_BINARY" --scale 1 &
game=$!
E2E_PIDS+=("$game")
win=$(wait_window "$game")
wait_menu "$win"
menu="$E2E_TMP/menu.png"

# The heading's orange letters on black: the menu's picture is gone.
heading_shown() {
  screenshot "$win" "$E2E_TMP/credits.png"
  [ "$(lit_percent "$E2E_TMP/credits.png")" -lt 25 ] && [ "$(pixel "$E2E_TMP/credits.png" 5 340)" = "0,0,0" ] &&
    convert "$E2E_TMP/credits.png" -crop 555x100+20+15 +repage -fuzz 20% -fill white -opaque 'rgb(255,128,0)' \
      -fill black +opaque white -format '%[fx:mean>0.02]' info: | grep -q 1
}
click "$win" 339 33
wait_until "$E2E_WAIT" "the credits' heading" heading_shown
# A card held still, its pieces grown.
wait_settled "$win" "$shots/credits_animated.png"
cp "$shots/credits_animated.png" "$E2E_TMP/first_card.png"

# The next card replaces the texts while the heading stays.
wait_change "$win" "$E2E_TMP/first_card.png" "$E2E_TMP/next_card.png" "the next card" 200
heading_shown || fail "the heading went away between cards"

# Escape: the main menu at the next card change.
xdotool key Escape
menu_back() {
  screenshot "$win" "$E2E_TMP/after.png"
  [ "$(differing_pixels "$menu" "$E2E_TMP/after.png")" -lt 2000 ]
}
# Within a card or two: the rest of the show would take over twenty seconds.
wait_until 15 "the main menu after Escape" menu_back

click "$win" 558 104
wait_exit "$game"
[ "$EXIT_STATUS" = "0" ] || fail "Quit ended the game with status $EXIT_STATUS"
echo "credits: spiral, cards, heading kept and Escape passed"
