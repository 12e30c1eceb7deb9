// SPDX-License-Identifier: GPL-3.0-or-later
// The one object that owns all of the game's state for a run; main creates it once, tests fresh.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "app/core/AppState.h"
#include "app/core/EmailState.h"
#include "app/core/ScreenState.h"
#include "app/core/Sequence.h"
#include "app/core/Timers.h"
#include "platform/Canvas.h"
#include "platform/Platform.h"
#include "scores/ScoreTable.h"
#include "scores/ScoresFile.h"
#include "system/SiteConfig.h"
#include "ui/Catalogue.h"
#include "ui/MainMenu.h"

namespace kobble {

struct Shell;

// What the player has been told this run about the game's own files (each told once).
struct FileNotices {
    bool scoresUnreadable = false;  // the scores file cannot be read
    bool settingsTold = false;      // the settings file cannot be read, or a settings save failed
    bool scoresLockTold = false;    // a high-score change waits for the lock another copy holds
};

// Input taken from the window during a sequence and not yet handled; the event loop takes it first.
struct HeldInput {
    std::deque<Event> events;
};

// The hint's cursor left drawn on its cell (app/core/HintMark.h).
struct HintMark {
    std::shared_ptr<Canvas::Snapshot> beneath;  // the pixels under the drawn cursor; null: no mark
};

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
    const Shell& shell;  // the table of screens and the window's dispatch
    std::mt19937 random;

    // The whole run's.
    GameSettings settings;  // the settings file's: the options and the Versus set-up
    ScoreTables scores;
    PlayerNames names;
    SiteConfig site;
    FileNotices fileNotices;
    ScreenState screen = ScreenState::MainMenu;
    DrawPending pending;
    CursorId currentCursor = Cursors::Arrow;  // the cursor the window shows again on pointer events
    TextEntry text;
    PlayAids aids;
    Timers timers;
    MainMenuRegions mainMenuRegions{};
    bool running = true;  // false once the window is gone
    // Input that arrived during a sequence and is still to be handled (app/shell/EventLoop).
    HeldInput heldInput;
    // The hint's cursor left on its cell until the next input.
    HintMark hintMark;

    // A session per mode.
    LevelSession level;
    PracticeSession practice;
    VersusSession versus;
    EmailPlay email;  // the Email Challenge: its game, set-up, history, texts
    AttractMode attract;

    // The screens' views.
    ScreenViews views;
    PromptView prompt;

    // The running sequences; last, so that their frames go before the state they show.
    Sequencer sequences;
};

}  // namespace kobble
