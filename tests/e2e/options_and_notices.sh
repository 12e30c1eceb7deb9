#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The options screen, the shortcut keys and the split-screen notice in the real game at scales 1 and
# 2: the settings are saved by the options screen's buttons and not by Escape; Escape leaves each
# screen; Ctrl+V shows the version box with the site's address. Screenshots of each screen are kept.
source "$E2E_LIB/common.sh"
start_xvfb
shots="$KOBBLE_BUILD_DIR/screenshots"
mkdir -p "$shots"

settings="$KOBBLE_DATA_DIR/kobble.qel"
sound_setting() { head -n 1 "$settings"; }
site="https://kobble.test/version-check/"
echo "SitePage = $site" >"$KOBBLE_DATA_DIR/kobble.conf"

for scale in 1 2; do
  rm -f "$settings"
  "$KOBBLE_BINARY" --scale "$scale" &
  game=$!
  E2E_PIDS+=("$game")
  win=$(wait_window "$game")
  wait_menu "$win"
  menu="$E2E_TMP/menu.png"
  [ "$(sound_setting)" = 1 ] || fail "a new settings file starts with the sound on"
  # at X Y: the physical point of a logical one.
  at() { echo $(($1 * scale)) $(($2 * scale)); }

  click "$win" $(at 474 153)
  wait_change "$win" "$menu" "$shots/options@$scale.png" "the options screen"
  options="$shots/options@$scale.png"

  # "  FF" of Sound Effects: the row changes on screen, the file not yet.
  click "$win" $(at 470 85)
  wait_change "$win" "$options" "$shots/options_sound_off@$scale.png" "the sound row to turn off" 20
  [ "$(sound_setting)" = 1 ] || fail "a change of an option saved the settings"

  # "Return to the Main Menu" saves.
  click "$win" $(at 297 310)
  wait_change "$win" "$shots/options_sound_off@$scale.png" "$E2E_TMP/menu_again.png" "the main menu"
  wait_until "$E2E_WAIT" "the settings file to hold sound off" test "$(sound_setting)" = 0

  # Back again: "  N" turns the sound on, Escape leaves without saving.
  click "$win" $(at 474 153)
  wait_change "$win" "$E2E_TMP/menu_again.png" "$E2E_TMP/options_off.png" "the options screen"
  click "$win" $(at 350 85)
  wait_change "$win" "$E2E_TMP/options_off.png" "$E2E_TMP/sound_on.png" "the sound row to turn on" 20
  xdotool key Escape
  wait_change "$win" "$E2E_TMP/sound_on.png" "$E2E_TMP/menu_again.png" "Escape to the main menu"
  [ "$(sound_setting)" = 0 ] || fail "Escape from the options screen saved the settings"

  # The shortcut keys, from the options screen; Escape comes back to it.
  click "$win" $(at 474 153)
  wait_change "$win" "$E2E_TMP/menu_again.png" "$E2E_TMP/options_on.png" "the options screen"
  click "$win" $(at 140 267)
  wait_change "$win" "$E2E_TMP/options_on.png" "$shots/shortcut_keys@$scale.png" "the shortcut keys"
  xdotool key Escape
  wait_change "$win" "$shots/shortcut_keys@$scale.png" "$E2E_TMP/options_back.png" "the options screen again"
  xdotool key Escape
  wait_change "$win" "$E2E_TMP/options_back.png" "$E2E_TMP/menu_again.png" "the main menu"

  # The split-screen notice, and Escape back to the menu.
  click "$win" $(at 239 215)
  wait_change "$win" "$E2E_TMP/menu_again.png" "$shots/split_screen_notice@$scale.png" "the split-screen notice"
  xdotool key Escape
  wait_change "$win" "$shots/split_screen_notice@$scale.png" "$E2E_TMP/menu_again.png" "the main menu"

  # Ctrl+V: the version box, grey, over the menu; Enter closes it.
  xdotool mousemove --sync --window "$win" $(at 590 340)
  wait_settled "$win" "$E2E_TMP/menu_still.png"
  xdotool key ctrl+v
  wait_change "$win" "$E2E_TMP/menu_still.png" "$shots/version_box@$scale.png" "the version box" 100
  xdotool key Return
  wait_change "$win" "$shots/version_box@$scale.png" "$E2E_TMP/menu_closed.png" "the version box to close" 100
  [ "$(differing_pixels "$E2E_TMP/menu_still.png" "$E2E_TMP/menu_closed.png")" = 0 ] ||
    fail "the menu was not restored under the version box"

  click "$win" $(at 558 104)
  wait_exit "$game"
  [ "$EXIT_STATUS" = 0 ] || fail "Quit ended the game with status $EXIT_STATUS"
done
echo "options_and_notices: options, saving points, shortcut keys, notice and version box passed"
