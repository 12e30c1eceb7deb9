// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu (MainMenu): the hub every screen returns to, its nine buttons and the idle wait
// before the attract mode.
// Its state: app.views.mainMenuHover and app.mainMenuRegions; drawn by ui/MainMenu.h.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

ScreenEntry MainMenuScreen();

// The idle timer of the main menu starts again from now (only while DemoModeEnabled is 1): the
// player did something on the menu.
void RestartAttractTimer(App& app);

}  // namespace kobble
