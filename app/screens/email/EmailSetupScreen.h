// SPDX-License-Identifier: GPL-3.0-or-later
// The Email Challenge's set-up screen (EmailSetup): the counts, the address rows typed in place,
// Start Game.
// Its state: app.email.setup (EmailSetupView) and app.text; drawn by ui/EmailScreens.h.
#pragma once

#include <random>

#include "app/core/EmailState.h"
#include "app/core/ScreenTable.h"

namespace kobble {

ScreenEntry EmailSetupScreen();

// Seats for the rows and counts: types, the random order (who starts, who has which colour),
// addresses and names. Draws from rng as the set-up always has.
EmailSeating DrawEmailSeating(const EmailSetupView& setup, std::mt19937& rng);

}  // namespace kobble
