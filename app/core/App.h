// The one object that owns all of the game's state for a run; main creates it once, tests fresh.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <filesystem>
#include <random>
#include <string>

#include "app/core/EmailState.h"
#include "app/core/ScreenState.h"
#include "app/core/Timers.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "rules/Game.h"
#include "rules/TakeBacks.h"
#include "scores/ScoreTable.h"
#include "scores/ScoresFile.h"
#include "system/SiteConfig.h"
#include "ui/Catalogue.h"
#include "ui/GameScreens.h"
#include "ui/MainMenu.h"
#include "ui/OptionsScreen.h"
#include "ui/PlayerTypes.h"
#include "ui/TopScores.h"

namespace kobble {

enum class CreditsAnimation { Still, Animating };

// The player's options.
struct Options {
    bool soundOn = true;
    CreditsAnimation creditsAnimation = CreditsAnimation::Animating;
    bool demoModeEnabled = true;
    bool fastAnimation = false;
};

// What typed text is for.
// EmailAddress: a row of the e-mail set-up screen; EmailName: the name at a first opening.
enum class TextEntryPurpose { None, LevelScore, PracticeScore, EmailAddress, EmailName };

// Flags of the screen flow, and each screen's hover memory.
struct ScreenFlags {
    ScreenState screenState = ScreenState::MainMenu;
    bool splashPending = true;
    bool menuNotYetShown = true;
    bool boardRefillPending = true;
    bool levelSummaryFromGame = false;
    MainMenuButton hoverButton = NoMainMenuButton;
    int currentCursor = Cursors::Arrow;
    // Game screens.
    PromptHover promptHover = PromptHover::None;
    bool promptTitlePending = true;  // the prompt's title is drawn on its next appearance
    bool checkButtonLit = false;
    bool summaryHover = false;  // the Level Summary's "Return to Game"
    PlayerTypesButton playerTypesHover = PlayerTypesButton::None;
    // The options screen and the two information screens of the menus.
    OptionsScreenButton optionsHover = OptionsScreenButton::None;
    bool shortcutHover = false;  // "Return to the Options Screen"
    bool noticeHover = false;    // the split-screen notice's "Return to the Main Menu"
    // Text entry.
    bool textEntryActive = false;
    TextEntryPurpose textEntryPurpose = TextEntryPurpose::None;
    std::string typedText;
    // The finished game's figures an armed high-score entry will record.
    int pendingScore = 0;
    int pendingLevel = 0;
    // Top Scores: the lit button, the one mail a visit, and the form the first rows show.
    ScoresButton topScoresHover = ScoresButton::None;
    bool scoresSentThisVisit = false;
    BestEntryForm topScoresBlinkPhase = BestEntryForm::Rating;
    // The attract mode: the item that ran last (0 before the first, then 1..5; it survives games in
    // between), the running demo's step (0 when none runs) and the Escape line's blink counter.
    int attractItem = 0;
    int demoTick = 0;
    int hintBlink = 0;
    // Play aids beyond the original: the keyboard's cell cursor (drawn once a play key has been used)
    // and the moves of the Practice game that can be taken back.
    CellIndex boardCursor{1, kPlaySize};
    bool boardCursorShown = false;
    bool spaceKeyPlayed = false;  // the space character of a Space key that played is not typed
    TakeBacks practiceTakeBacks;
};

// Nothing lit: the hover memories of the menu-style screens as a screen is entered.
void ResetHover(ScreenFlags& flags);

// What the player has been told this run about the game's own files (each told once).
struct FileNotices {
    bool scoresUnreadable = false;  // the scores file cannot be read
    bool settingsTold = false;      // the settings file cannot be read, or a settings save failed
};

// Input taken from the window during waits and not yet handled; the event loop takes it first.
struct HeldInput {
    std::deque<Event> events;
};

// The hint's cursor left drawn on its cell (app/core/HintMark.h).
struct HintMark {
    std::shared_ptr<Canvas::Snapshot> beneath;  // the pixels under the drawn cursor; null: no mark
};

struct Shell;

struct AppConfig {
    std::uint32_t seed = 0;               // the game's one random generator starts here
    std::string launchArgument;           // first command-line argument, whole
    std::filesystem::path dataDirectory;  // settings, scores, version marker
    std::filesystem::path resourceDirectory;
    std::string commandLine{};  // the whole command line as Ctrl+I shows it
};

struct App {
    App(Platform& platform, AppConfig config, const Shell& shell);

    Platform& platform;
    AppConfig config;
    const Shell& shell;
    std::mt19937 random;
    ScreenFlags flags;
    Options options;
    Game game;
    EmailPlay email;  // the Email Challenge around the game (set-up, history, texts)
    ScoreTables scores;
    PlayerNames names;
    SiteConfig site;
    FileNotices fileNotices;
    Timers timers;
    MainMenuRegions mainMenuRegions{};
    bool running = true;  // false once the window is gone
    // Input that arrived during waits and is still to be handled (app/core/PacedWait.h).
    HeldInput heldInput;
    // The hint's cursor left on its cell until the next input.
    HintMark hintMark;
};

}  // namespace kobble
