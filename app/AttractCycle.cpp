// The attract cycle's items and the ways out of the state Demo.
#include "app/AttractCycle.h"

#include "app/Animations.h"
#include "app/App.h"
#include "app/CreditsScreen.h"
#include "app/DemoPlay.h"
#include "app/GameFlow.h"
#include "app/MainMenuScreen.h"
#include "app/TopScoresScreen.h"
#include "rules/Deal.h"

namespace kobble {
namespace {

constexpr int kAttractTopScoresMs = 30000;

// Whatever the attract mode showed ends: no more demo steps, no return from the top scores pending,
// the counters at rest and the standard arrow back.
void StopAttractShowing(App& app) {
    app.timers.Stop(DemoStepTimer);
    app.timers.Stop(AttractTopScoresTimer);
    app.flags.demoTick = 0;
    app.flags.hintBlink = 0;
    SetWindowCursor(app, Cursors::Arrow);
    ClearDemoBoard(app);
}

// The Top Scores screen without its buttons, its best entries blinking, for 30 s.
void ShowAttractTopScores(App& app) {
    app.timers.Start(AttractTopScoresTimer, kAttractTopScoresMs, app.platform.Now());
    app.flags.hintBlink = 0;
    showTopScores(app);
}

}  // namespace

void StartNextAttractItem(App& app) {
    if (!app.options.demoModeEnabled) return;
    // The timer runs only while the menu is shown; a screen reached without a click (Enter recording
    // a pending high score) must not be replaced by a demo.
    if (app.flags.screenState != ScreenState::MainMenu) {
        app.timers.Stop(AttractTimer);
        return;
    }
    app.flags.demoTick = 0;
    app.flags.attractItem = app.flags.attractItem % kAttractItems + 1;
    NewDemoGame(app.game.state);
    StartAttractItem(app, app.flags.attractItem);
}

void StartAttractItem(App& app, int item) {
    if (item == kAttractCredits) {
        app.flags.hintBlink = 0;
        app.timers.Stop(AttractTimer);
        app.timers.Stop(DemoStepTimer);
        RunCredits(app);
        return;
    }
    app.flags.screenState = ScreenState::Demo;
    ClearScreen(app);
    app.timers.Stop(AttractTimer);
    app.timers.Stop(DemoStepTimer);
    if (item == kAttractTopScores) {
        ShowAttractTopScores(app);
    } else {
        StartDemo(app, item);
    }
}

void EndAttractTopScores(App& app) {
    app.timers.Stop(AttractTopScoresTimer);
    if (app.flags.screenState != ScreenState::Demo) return;
    app.flags.screenState = ScreenState::MainMenu;
    app.flags.hintBlink = 0;
    ShowMainMenu(app);
}

void LeaveDemo(App& app) {
    StopAttractShowing(app);
    ShowMainMenu(app);  // nothing lit; ends the top scores' blink
}

void RepaintDemo(App& app) {
    ClearScreen(app);
    LeaveDemo(app);
}

}  // namespace kobble
