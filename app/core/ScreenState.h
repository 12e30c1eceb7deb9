// SPDX-License-Identifier: GPL-3.0-or-later
// The codes of the screen the window shows; several double as mode numbers for the panel and tables.
#pragma once

namespace kobble {

enum class ScreenState : int {
    MainMenu = 0,
    LevelGame = 1,
    VersusGame = 2,
    SplitScreenNotice = 3,
    PracticeGame = 4,
    Options = 5,
    EmailSetup = 6,
    TopScores = 7,
    Credits = 8,
    PlayerTypes = 9,
    LevelSummary = 11,
    ShortcutKeys = 12,
    Demo = 13,
    EmailGameOpened = 14,
    EmailGame = 15,
    EmailTurnOver = 16,
    EmailNameEntry = 17,
    HighScoreNameEntry = 21,
};

}  // namespace kobble
