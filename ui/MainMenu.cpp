// SPDX-License-Identifier: GPL-3.0-or-later
// Main-menu drawing and its button regions.
#include "ui/MainMenu.h"

#include "ui/Catalogue.h"

namespace kobble {
namespace {

// Paints the main menu and finds the button under a point. The pictures here, the corner lists and
// the art rectangles share one order: entry i belongs to the button whose enum value is i + 1,
// since 0 stands for no button. BuildMainMenuRegions has to run before MainMenuButtonAt, whose
// answer can go straight to the drawing functions as the lit button.
struct ButtonPictures {
    PictureId normal;
    PictureId white;
};

// In button order.
constexpr std::array<ButtonPictures, MainMenuButtonCount> kButtonPictures = {{
    {Pictures::LevelModeButton, Pictures::LevelModeButtonWhite},
    {Pictures::VersusModeButton, Pictures::VersusModeButtonWhite},
    {Pictures::SplitScreenButton, Pictures::SplitScreenButtonWhite},
    {Pictures::PracticeModeButton, Pictures::PracticeModeButtonWhite},
    {Pictures::OptionsButton, Pictures::OptionsButtonWhite},
    {Pictures::KobbleEmailButton, Pictures::KobbleEmailButtonWhite},
    {Pictures::TopScoresButton, Pictures::TopScoresButtonWhite},
    {Pictures::CreditsSpiral, Pictures::CreditsSpiralWhite},
    {Pictures::QuitButton, Pictures::QuitButtonWhite},
}};

}  // namespace

MainMenuRegions BuildMainMenuRegions() {
    MainMenuRegions regions;
    for (std::size_t i = 0; i < regions.size(); ++i) regions[i].corners = MainMenuButtonCorners[i];
    return regions;
}

MainMenuButton MainMenuButtonAt(const MainMenuRegions& regions, Point p) {
    // The first region that holds p wins, so where regions overlap the earlier button gets the
    // point.
    for (std::size_t i = 0; i < regions.size(); ++i) {
        if (regions[i].Contains(p)) return static_cast<MainMenuButton>(i + 1);
    }
    return NoMainMenuButton;
}

void DrawMainMenu(Canvas& canvas, MainMenuButton lit) {
    // The background goes first; drawn later it would cover the buttons.
    canvas.StretchBitmap(Pictures::MenuBackground, ClientArea, FullBitmapPart);
    DrawMenuButtons(canvas, lit);
}

void DrawMenuButtons(Canvas& canvas, MainMenuButton lit) {
    for (std::size_t i = 0; i < kButtonPictures.size(); ++i) {
        const Rect area = MainMenuButtonArt[i];
        // Index 0 matches value 1, LevelModeButton; NoMainMenuButton matches no index, which
        // leaves the whole menu unlit.
        const bool white = lit == static_cast<int>(i) + 1;
        canvas.StretchBitmap(white ? kButtonPictures[i].white : kButtonPictures[i].normal, area,
                             {0, 0, area.Width(), area.Height()});
    }
}

}  // namespace kobble
