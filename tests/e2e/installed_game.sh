#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The installed game: `cmake --install` into a DESTDIR, started from an unrelated folder, finds its
# resources under <prefix>/share/kobble (the splash is drawn), reaches the main menu, and writes the
# first start's desktop records into the user's folders only, pointing at the installed program.
# The installed kobble-tool replays as the built one. Takes the software centre's screenshots.
source "$E2E_LIB/common.sh"
unset KOBBLE_RESOURCES  # the installed game must find its own
root="$E2E_TMP/root"
DESTDIR="$root" cmake --install "$KOBBLE_BUILD_DIR" --prefix /usr >"$E2E_TMP/install.log" 2>&1 ||
  { cat "$E2E_TMP/install.log" >&2; fail "cmake --install failed"; }
game="$root/usr/bin/kobble"
tool="$root/usr/bin/kobble-tool"
[ -x "$game" ] && [ -x "$tool" ] || fail "the programs are not in $root/usr/bin"
installed_tree() { find "$root" -printf '%p %s %T@\n' | sort; }
installed_tree >"$E2E_TMP/tree_before.txt"
mkdir -p "$E2E_TMP/elsewhere" "$HOME/Desktop"
cd "$E2E_TMP/elsewhere"

# The installed kobble-tool gives what the built one gives.
board=$(printf '%090d1122000000' 0)
replay=(replay --mode practice --board "$board" --moves '1,10 1,10')
installed=$("$tool" "${replay[@]}") || fail "the installed kobble-tool replay failed"
[ "$installed" = "$("$KOBBLE_TOOL" "${replay[@]}")" ] || fail "the installed kobble-tool replays differently: $installed"
[[ "$installed" == *'"gameOver":true'* ]] || fail "the replay did not clear the board: $installed"

# The screenshots of the metainfo: the main menu and a selected group in Practice Mode, at scale 2.
shots="$KOBBLE_BUILD_DIR/screenshots/appstream"
mkdir -p "$shots"
start_xvfb
KOBBLE_SEED=8 "$game" --scale 2 &
pid=$!
E2E_PIDS+=("$pid")
win=$(wait_window "$pid")
wait_menu "$win"
cp "$E2E_TMP/menu.png" "$shots/main-menu.png"
click "$win" 740 436
wait_lit "$win" 36 648  # the dealt board
wait_settled "$win" "$E2E_TMP/dealt.png"
click "$win" 240 580
wait_change "$win" "$E2E_TMP/dealt.png" "$shots/practice-game.png" "a group to be selected" 100

# The first start's records: in the temporary user folders, starting the installed program.
entry="$XDG_DATA_HOME/applications/kobble.desktop"
[ -f "$entry" ] || fail "no desktop entry in $XDG_DATA_HOME/applications"
grep -qxF "Exec=\"$game\" %f" "$entry" || fail "the desktop entry does not start $game: $(grep ^Exec= "$entry")"
desktop-file-validate "$entry" || fail "the written desktop entry does not validate"
[ -f "$XDG_DATA_HOME/icons/hicolor/128x128/apps/kobble.png" ] || fail "the icon was not copied from the installed resources"
[ -f "$HOME/Desktop/Shortcut to Kobble.kbl" ] || fail "no shortcut file on the desktop"
installed_tree >"$E2E_TMP/tree_after.txt"
diff "$E2E_TMP/tree_before.txt" "$E2E_TMP/tree_after.txt" >&2 || fail "the game changed its installed files"

xdotool key --window "$win" ctrl+x
wait_exit "$pid"
[ "$EXIT_STATUS" = "0" ] || fail "Ctrl+X ended the installed game with status $EXIT_STATUS"
echo "installed_game: installed programs, resources, records and screenshots passed"
