// The main menu: background, the nine buttons, and which button a point is on.
#pragma once

#include <array>

#include "platform/Geometry.h"

namespace kobble {

struct App;

enum MainMenuButton : int {
    LevelModeButton = 1,
    VersusModeButton,
    SplitScreenButton,
    PracticeModeButton,
    OptionsButton,
    KobbleEmailButton,
    TopScoresButton,
    CreditsButton,
    QuitButton,
};

inline constexpr int MainMenuBackground = 200;
inline constexpr int MainMenuButtonCount = 9;

// A click area: a closed polygon, tested with the winding rule.
struct PolygonRegion {
    std::array<Point, 4> corners;
    bool Contains(Point p) const;
};

// Built once at start-up from the corner lists.
using MainMenuRegions = std::array<PolygonRegion, MainMenuButtonCount>;
MainMenuRegions BuildMainMenuRegions();

// The number (1..9) of the button whose region holds p, tested in table order; 0 for none.
int MainMenuButtonAt(const MainMenuRegions& regions, Point p);

// Stretches the background over the client area, enters MainMenu and draws the buttons.
void ShowMainMenu(App& app);
// Draws the nine buttons for the current HoverButton; restarts the idle timer, ends the blink.
void DrawMenuButtons(App& app);

}  // namespace kobble
