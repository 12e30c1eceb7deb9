// SPDX-License-Identifier: GPL-3.0-or-later
// Versus Mode (VersusGame): a game with the chosen seats, turns through the computer seats, the winner.
// Its state: app.versus (VersusSession), the seats in app.settings.versusSeats, app.prompt; drawn
// by ui/GameScreens.h.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

ScreenEntry VersusGameScreen();

// "Start Game" on the player-types screen: the set-up is saved and the game starts.
void StartVersusFromPlayerTypes(App& app);

}  // namespace kobble
