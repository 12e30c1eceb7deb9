// SPDX-License-Identifier: GPL-3.0-or-later
// Versus Mode (VersusGame): a game with the chosen seats, turns through the computer seats, the winner.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

ScreenEntry VersusGameScreen();

// "Start Game" on the player-types screen: the set-up is saved and the game starts.
void StartVersusFromPlayerTypes(App& app);

}  // namespace kobble
