// Repaint, click, Escape and timer dispatch on the current screen.
#include "app/Repaint.h"

#include "app/App.h"
#include "app/AttractCycle.h"
#include "app/CreditsScreen.h"
#include "app/DemoPlay.h"
#include "app/EmailMail.h"
#include "app/EmailSetupScreen.h"
#include "app/EmailTurn.h"
#include "app/GameFlow.h"
#include "app/HighScoreEntry.h"
#include "app/InfoScreens.h"
#include "app/LevelScreen.h"
#include "app/MainMenuScreen.h"
#include "app/OptionsScreen.h"
#include "app/PlayerTypesScreen.h"
#include "app/PracticeScreen.h"
#include "app/Startup.h"
#include "app/TopScoresScreen.h"
#include "app/VersusScreen.h"

namespace kobble {
namespace {

// Routes repaints, clicks, Escape and timer ticks, the first three by app.flags.screenState and
// the ticks by timer id. HandleClick separates the four game screens from the rest, and after a
// menu click settles the idle timer according to the screen that results. RepaintScreen deals with
// the splash and the first main menu before it repaints the current screen. Handlers can change
// screenState themselves, so code that runs after one must read it again.
constexpr int kIdleIntervalMs = 30000;

void HandleMainMenuClick(App& app, Point p) {
    switch (MainMenuButtonAt(app.mainMenuRegions, p)) {
        case LevelModeButton: OpenLevelMode(app); break;
        case VersusModeButton: OpenPlayerTypes(app); break;
        case SplitScreenButton: OpenSplitScreenNotice(app); break;
        case PracticeModeButton: OpenPracticeMode(app); break;
        case OptionsButton: OpenOptions(app); break;
        case KobbleEmailButton: OpenEmailSetup(app); break;
        case CreditsButton: OpenCredits(app); break;
        case TopScoresButton: OpenTopScores(app); break;
        case QuitButton:
            // Both timers are stopped before ExitProgram, so no demo is left waiting to start
            // while the program closes.
            if (app.options.demoModeEnabled) {
                app.timers.Stop(AttractTimer);
                app.timers.Stop(DemoStepTimer);
            }
            ExitProgram(app);
            break;
        default:
            break;
    }
}

// The default is true, so a new screen is handled as a menu until it is listed here. A new game
// screen also needs a case in HandleGameClick, or its clicks are dropped.
bool IsMenuClickScreen(ScreenState state) {
    switch (state) {
        case ScreenState::LevelGame:
        case ScreenState::VersusGame:
        case ScreenState::PracticeGame:
        case ScreenState::EmailGame:
            return false;
        default:
            return true;
    }
}

void HandleGameClick(App& app, Point p) {
    switch (app.flags.screenState) {
        case ScreenState::LevelGame: HandleLevelClick(app, p); break;
        case ScreenState::VersusGame: HandleVersusClick(app, p); break;
        case ScreenState::PracticeGame: HandlePracticeClick(app, p); break;
        case ScreenState::EmailGame: HandleEmailGameClick(app, p); break;
        default: break;
    }
}

// ShowMainMenu starts the idle timer again, so its 30 seconds count from this repaint.
// DemoStepTimer stays stopped, since no demo runs behind the menu.
void RepaintMainMenu(App& app) {
    ClearScreen(app);
    app.timers.Stop(DemoStepTimer);
    app.timers.Stop(AttractTimer);
    ShowMainMenu(app);
}

}  // namespace

void RestartAttractTimer(App& app) {
    // The stop is unconditional, so with demo mode off a timer still running from before is ended.
    app.timers.Stop(AttractTimer);
    if (app.options.demoModeEnabled) app.timers.Start(AttractTimer, kIdleIntervalMs, app.platform.Now());
}

void RepaintScreen(App& app) {
    if (app.flags.splashPending) ShowSplash(app);
    // While this flag is set, a repaint brings up the main menu whatever screenState says. The
    // exception is EmailGameOpened, which goes on to its own repaint with the flag left as it is.
    if (app.flags.menuNotYetShown && app.flags.screenState != ScreenState::EmailGameOpened) {
        TellRefusedLaunchFile(app);
        ClearScreen(app);
        app.flags.screenState = ScreenState::MainMenu;
        // Cleared so that later repaints reach the switch below; left set, the next one would
        // throw the player back to the menu.
        app.flags.menuNotYetShown = false;
        app.flags.boardRefillPending = false;
        ShowMainMenu(app);
        return;
    }
    switch (app.flags.screenState) {
        case ScreenState::MainMenu: RepaintMainMenu(app); break;
        case ScreenState::Demo: RepaintDemo(app); break;
        // The running credits draw their next card over the cleared screen.
        case ScreenState::Credits:
            ClearScreen(app);
            app.flags.hoverButton = NoMainMenuButton;
            break;
        case ScreenState::PlayerTypes: RepaintPlayerTypes(app); break;
        // Opening this notice doubles as its repaint, and so does opening the options, so their
        // opening steps run again.
        case ScreenState::SplitScreenNotice: OpenSplitScreenNotice(app); break;
        case ScreenState::Options: OpenOptions(app); break;
        case ScreenState::ShortcutKeys: RepaintShortcutKeys(app); break;
        case ScreenState::LevelGame: RepaintLevelGame(app); break;
        case ScreenState::LevelSummary: RepaintLevelSummary(app); break;
        case ScreenState::PracticeGame: RepaintPracticeGame(app); break;
        case ScreenState::VersusGame: RepaintVersusGame(app); break;
        case ScreenState::HighScoreNameEntry: RepaintHighScoreEntry(app); break;
        case ScreenState::EmailSetup: RepaintEmailSetup(app); break;
        case ScreenState::EmailGameOpened: RepaintEmailGameOpened(app); break;
        case ScreenState::EmailNameEntry: RepaintEmailNameEntry(app); break;
        case ScreenState::EmailGame: RepaintEmailGame(app); break;
        case ScreenState::EmailTurnOver: RepaintEmailTurnOver(app); break;
        case ScreenState::TopScores: RepaintTopScores(app); break;
        default:
            break;
    }
}

void HandleClick(App& app, Point p) {
    // Game screens return early and leave the idle timer alone.
    if (!IsMenuClickScreen(app.flags.screenState)) {
        HandleGameClick(app, p);
        return;
    }
    HandleMenuClick(app, p);
    // A handler may have ended the run, and the timers are then left as they stand.
    if (!app.running) return;
    // The state is read afresh because the click may have changed it: a click on Practice Mode
    // arrives here with PracticeGame, and the idle timer is stopped so that no demo starts over
    // the game.
    if (app.flags.screenState == ScreenState::MainMenu) {
        // A Quit click that leaves the program running on the menu does not start the idle
        // countdown again.
        if (MainMenuButtonAt(app.mainMenuRegions, p) != QuitButton) RestartAttractTimer(app);
    } else {
        app.timers.Stop(AttractTimer);
    }
}

void HandleMenuClick(App& app, Point p) {
    switch (app.flags.screenState) {
        case ScreenState::MainMenu: HandleMainMenuClick(app, p); break;
        case ScreenState::PlayerTypes: HandlePlayerTypesClick(app, p); break;
        case ScreenState::LevelSummary: HandleLevelSummaryClick(app, p); break;
        case ScreenState::SplitScreenNotice: HandleSplitScreenNoticeClick(app, p); break;
        case ScreenState::Options: HandleOptionsClick(app, p); break;
        case ScreenState::ShortcutKeys: HandleShortcutKeysClick(app, p); break;
        case ScreenState::EmailSetup: HandleEmailSetupClick(app, p); break;
        case ScreenState::TopScores: HandleTopScoresClick(app, p); break;
        default: break;
    }
}

void HandleEscape(App& app) {
    switch (app.flags.screenState) {
        case ScreenState::LevelGame: EscapeLevelGame(app); break;
        case ScreenState::VersusGame:
        case ScreenState::PracticeGame: LeaveGameScreen(app); break;
        // Not EmailGameOpened: a key pressed while a game file opens does not give the game up.
        case ScreenState::EmailGame:
        case ScreenState::EmailTurnOver: LeaveEmailScreens(app); break;
        case ScreenState::EmailSetup: LeaveEmailSetup(app); break;
        case ScreenState::EmailNameEntry: SkipEmailName(app); break;
        case ScreenState::LevelSummary: ReturnToLevel(app); break;
        case ScreenState::ShortcutKeys: LeaveShortcutKeys(app); break;
        case ScreenState::Demo: LeaveDemo(app); break;
        case ScreenState::TopScores: LeaveTopScores(app); break;
        // Leaving the options screen by Escape keeps the changed options unsaved.
        case ScreenState::SplitScreenNotice:
        case ScreenState::Options:
        // The high-score entry stays armed: a later Enter still records the score.
        case ScreenState::PlayerTypes:
        case ScreenState::HighScoreNameEntry:
            ShowMainMenu(app);
            break;
        // Escape does nothing on the main menu or during the credits.
        default: break;
    }
}

// The timer id alone selects the work, without a look at screenState, so a timer has to be stopped
// when its screen is left: a DemoStepTimer still running would call StepDemo with the menu
// showing.
void HandleTimer(App& app, int timerId) {
    switch (timerId) {
        case AttractTimer: StartNextAttractItem(app); break;
        case DemoStepTimer: StepDemo(app); break;
        case AttractTopScoresTimer: EndAttractTopScores(app); break;
        case TopScoresBlinkTimer: BlinkTopScores(app); break;
        default: break;
    }
}

}  // namespace kobble
