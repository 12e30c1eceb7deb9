// SPDX-License-Identifier: GPL-3.0-or-later
// A received Email Challenge on this machine (EmailGameOpened, EmailNameEntry, EmailGame,
// EmailTurnOver): opening, the name entry, the catch-up, the one move with its confirmation and chat
// message, the turn passed on by mail, and the end of the game.
// Their state: app.email (EmailPlay, app/core/EmailState.h); drawn by ui/EmailScreens.h and
// ui/GameScreens.h.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

ScreenEntry EmailGameOpenedScreen();
ScreenEntry EmailNameEntryScreen();
ScreenEntry EmailGameScreen();
ScreenEntry EmailTurnOverScreen();

// Start-up with a launch argument: a game file that passes every check is loaded (scores rebuilt up
// to the player's own latest move), and true says the first screen will be EmailGameOpened. A file
// that does not is kept aside with its reason (one line for KOBBLE_VERBOSE now, the box later); the
// game on this machine is left as it was.
bool openReceivedGame(App& app);
// The box that says why the launch file was not opened, once, before the first main menu.
void TellRefusedLaunchFile(App& app);

}  // namespace kobble
