// SPDX-License-Identifier: GPL-3.0-or-later
// Repaint, clicks, pointer moves, Escape and timer ticks, each to the screen's own handler.
#include "app/shell/Dispatch.h"

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/ScreenTable.h"
#include "app/core/Waits.h"
#include "app/screens/email/EmailTurn.h"
#include "app/screens/main_menu/MainMenuScreen.h"
#include "app/shell/KeyFocus.h"
#include "app/shell/Startup.h"
#include "ui/MainMenu.h"

namespace kobble {

namespace {

// What a repaint draws once the splash, if one is owed, has had its five seconds.
void RepaintAfterSplash(App& app) {
    // Until the menu has been shown, a repaint goes to it instead of the current screen's
    // handlers. An opened e-mail game is drawn at once instead, and this branch leaves the flag
    // set for a later repaint.
    if (app.pending.menuNotYetShown && app.screen != ScreenState::EmailGameOpened) {
        TellRefusedLaunchFile(app);
        ClearScreen(app);
        app.pending.menuNotYetShown = false;
        app.pending.boardRefill = false;
        ShowMainMenu(app);
        return;
    }
    const ScreenEntry& shown = CurrentScreen(app);
    if (shown.advance != nullptr) shown.advance(app);
    // The advance may have led to another screen (a demo ends, a finished e-mail game goes).
    const ScreenEntry& now = CurrentScreen(app);
    if (now.draw != nullptr) now.draw(app);
}

// The screen is looked up only after the splash ends, so what gets drawn is whatever is current by
// then.
Sequence SplashThenRepaint(App& app) {
    co_await ShowSplash(app);
    RepaintAfterSplash(app);
}

}  // namespace

void RepaintScreen(App& app) {
    ForgetKeyFocus(app);
    if (app.pending.splash) {
        // The sequence does the repaint itself, so returning here keeps the screen from being
        // drawn a second time outside it.
        Play(app, SplashThenRepaint(app));
        return;
    }
    RepaintAfterSplash(app);
}

void HandleClick(App& app, Point p) {
    const ScreenEntry& screen = CurrentScreen(app);
    if (screen.gameScreen) {
        if (screen.click != nullptr) screen.click(app, p);
        return;
    }
    HandleMenuClick(app, p);
    // The handler may have ended the program or changed the screen, so both are read afresh: a
    // menu click that opens another screen finds app.screen changed and stops the attract timer.
    if (!app.running) return;
    if (app.screen == ScreenState::MainMenu) {
        if (MainMenuButtonAt(app.mainMenuRegions, p) != QuitButton) RestartAttractTimer(app);
    } else {
        app.timers.Stop(AttractTimer);
    }
}

void HandleMenuClick(App& app, Point p) {
    const ScreenEntry& screen = CurrentScreen(app);
    if (screen.click != nullptr) screen.click(app, p);
}

void HandleEscape(App& app) {
    const ScreenEntry& screen = CurrentScreen(app);
    if (screen.escape != nullptr) screen.escape(app);
}

// Searches every screen's timers, not just the current one's. The first entry with this id and a
// tick handler takes the tick, so an id listed twice would reach only the earlier screen.
void HandleTimer(App& app, TimerId timerId) {
    for (const ScreenEntry& screen : app.shell.screens) {
        for (const ScreenTimer& timer : screen.timers) {
            if (timer.id == timerId && timer.tick != nullptr) {
                timer.tick(app);
                return;
            }
        }
    }
}

void HandlePointerMove(App& app, Point p) {
    // Runs even on screens that have no pointer handler of their own.
    FocusFollowsPointer(app, p);
    const ScreenEntry& screen = CurrentScreen(app);
    if (screen.pointer != nullptr) screen.pointer(app, p);
}

void HandleButtonPress(App& app, Event::Kind kind) {
    ShowCurrentCursor(app);
    if (kind != Event::Kind::LeftDouble && app.screen == ScreenState::MainMenu) RestartAttractTimer(app);
}

}  // namespace kobble
