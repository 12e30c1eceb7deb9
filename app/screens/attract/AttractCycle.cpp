// SPDX-License-Identifier: GPL-3.0-or-later
// The attract cycle's items and the ways out of the state Demo.
#include "app/screens/attract/AttractCycle.h"

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/screens/attract/DemoPlay.h"
#include "rules/Deal.h"

namespace kobble {
namespace {

constexpr int kAttractTopScoresMs = 30000;

Game* DemoGameOf(App& app) { return &app.attract.demo.game; }

// The Top Scores screen without its buttons, its best entries blinking, for 30 s.
void ShowAttractTopScores(App& app) {
    app.timers.Start(AttractTopScoresTimer, kAttractTopScoresMs, app.platform.Now());
    app.attract.hintBlink = 0;
    ScreenAt(app, ScreenState::TopScores).open(app);
}

// Timer 1: the item after the one that ran last, when the demo option is on.
void StartNextAttractItem(App& app) {
    if (!app.settings.options.demoModeEnabled) return;
    // The timer runs only while the menu is shown; a screen reached without a click (Enter recording
    // a pending high score) must not be replaced by a demo.
    if (app.screen != ScreenState::MainMenu) {
        app.timers.Stop(AttractTimer);
        return;
    }
    app.attract.demoTick = 0;
    app.attract.item = NextAttractItem(app.attract.item);
    // Every item gets a throwaway game of its own; a demo's deal grows in.
    app.attract.demo = GameSession{};
    NewDemoGame(app.attract.demo.game.state);
    app.attract.demo.fillIntroPending = true;
    StartAttractItem(app, app.attract.item);
}

// Timer 4: the top scores have been shown for their 30 s.
void EndAttractTopScores(App& app) {
    app.timers.Stop(AttractTopScoresTimer);
    if (app.screen != ScreenState::Demo) return;
    ShowMainMenu(app);
}

// However the attract mode's showing ends: no more demo steps, no return from the top scores
// pending, the counters at rest, no demo board left behind.
void StopAttractShowing(App& app) {
    app.timers.Stop(DemoStepTimer);
    app.timers.Stop(AttractTopScoresTimer);
    app.attract.demoTick = 0;
    app.attract.hintBlink = 0;
    ClearDemoBoard(app);
}

// Escape in the state Demo: back to the main menu at once, with the standard arrow.
void LeaveDemo(App& app) {
    SetWindowCursor(app, Cursors::Arrow);
    ShowMainMenu(app);  // nothing lit; ends the top scores' blink
}

// A repaint ends what was shown: the menu is drawn in its place.
void LeaveDemoForRepaint(App& app) {
    SetWindowCursor(app, Cursors::Arrow);
    EnterScreen(app, ScreenState::MainMenu);
}

}  // namespace

void StartAttractItem(App& app, AttractItem item) {
    if (item == AttractItem::Credits) {
        app.attract.hintBlink = 0;
        app.timers.Stop(AttractTimer);
        app.timers.Stop(DemoStepTimer);
        OpenScreen(app, ScreenState::Credits);
        return;
    }
    EnterScreen(app, ScreenState::Demo);
    ClearScreen(app);
    app.timers.Stop(AttractTimer);
    app.timers.Stop(DemoStepTimer);
    if (item == AttractItem::TopScores) {
        ShowAttractTopScores(app);
    } else {
        StartDemo(app, item);
    }
}

ScreenEntry DemoScreen() {
    ScreenEntry screen;
    screen.game = DemoGameOf;
    screen.leave = StopAttractShowing;
    screen.advance = LeaveDemoForRepaint;
    screen.escape = LeaveDemo;
    screen.timers = {{{AttractTimer, StartNextAttractItem},
                      {DemoStepTimer, StepDemo},
                      {AttractTopScoresTimer, EndAttractTopScores}}};
    return screen;
}

}  // namespace kobble
