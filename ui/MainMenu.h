// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu: background, the nine buttons, and which button a point is on.
#pragma once

#include <array>

#include "platform/Canvas.h"
#include "ui/Layout.h"

namespace kobble {

// The buttons in table order; NoMainMenuButton when the pointer is on none.
enum MainMenuButton : int {
    NoMainMenuButton = 0,
    LevelModeButton,
    VersusModeButton,
    SplitScreenButton,
    PracticeModeButton,
    OptionsButton,
    KobbleEmailButton,
    TopScoresButton,
    CreditsButton,
    QuitButton,
};

// Built once at start-up from the corner lists.
using MainMenuRegions = std::array<PolygonRegion, MainMenuButtonCount>;
MainMenuRegions BuildMainMenuRegions();

// The button whose region holds p, tested in table order.
MainMenuButton MainMenuButtonAt(const MainMenuRegions& regions, Point p);

// The background stretched over the client area, then the buttons.
void DrawMainMenu(Canvas& canvas, MainMenuButton lit);
// The nine buttons, the one under the pointer white.
void DrawMenuButtons(Canvas& canvas, MainMenuButton lit);

}  // namespace kobble
