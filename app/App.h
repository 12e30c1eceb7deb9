// The one object that owns all of the game's state for a run; main creates it once, tests fresh.
#pragma once

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "app/ScreenState.h"
#include "app/Timers.h"
#include "platform/Platform.h"
#include "rules/Game.h"
#include "scores/ScoreTable.h"
#include "scores/ScoresFile.h"
#include "system/SiteConfig.h"
#include "ui/MainMenu.h"

namespace kobble {

// The player's options; CreditsAnimation is 2 (animating) or 1 (still), the others 1 or 0.
struct Options {
    int soundOn = 1;
    int creditsAnimation = 2;
    int demoModeEnabled = 1;
    int fastAnimation = 0;
};

// Flags of the screen flow.
struct ScreenFlags {
    ScreenState screenState = ScreenState::MainMenu;
    int splashPending = 1;
    int menuNotYetShown = 1;
    int boardRefillPending = 1;
    int levelSummaryFromGame = 0;
    int hoverButton = 0;    // main-menu button under the pointer, 1..9, 0 none
    int currentCursor = 0;  // cursor id; 0 the standard arrow
    // Game screens.
    int promptHover = 0;             // Play Another Game?? buttons: 0 none, 1 Yes, 2 No
    bool promptTitlePending = true;  // the prompt's title is drawn on its next appearance
    int checkButtonLit = 0;
    int summaryHover = 0;      // Level Summary's "Return to Game"
    int playerTypesHover = 0;  // 1 "Start Game", 2 "Main Menu"
    // Text entry.
    int textEntryActive = 0;
    int textEntryPurpose = 0;
    std::string typedText;
    // The finished game's figures an armed high-score entry will record.
    int pendingScore = 0;
    int pendingLevel = 0;
};

struct AppConfig {
    std::uint32_t seed = 0;               // the game's one random generator starts here
    std::string launchArgument;           // first command-line argument, whole
    std::filesystem::path dataDirectory;  // settings, scores, version marker
    std::filesystem::path resourceDirectory;
};

struct App {
    App(Platform& platform, AppConfig config);

    Platform& platform;
    AppConfig config;
    std::mt19937 random;
    ScreenFlags flags;
    Options options;
    Game game;
    ScoreTables scores;
    PlayerNames names;
    SiteConfig site;
    Timers timers;
    MainMenuRegions mainMenuRegions{};
    bool running = true;  // false once the window is gone
};

}  // namespace kobble
