// Repaint, click, Escape and timer dispatch on the current screen.
#include "app/Repaint.h"

#include "app/App.h"
#include "app/Startup.h"
#include "ui/MainMenu.h"
#include "ui/Screen.h"

namespace kobble {
namespace {

constexpr int kIdleIntervalMs = 30000;

void RestartAttractTimer(App& app) {
    app.timers.Stop(AttractTimer);
    if (app.options.demoModeEnabled == 1) app.timers.Start(AttractTimer, kIdleIntervalMs, app.platform.Now());
}

void HandleMainMenuClick(App& app, Point p) {
    switch (MainMenuButtonAt(app.mainMenuRegions, p)) {
        case QuitButton:
            if (app.options.demoModeEnabled == 1) {
                app.timers.Stop(AttractTimer);
                app.timers.Stop(DemoStepTimer);
            }
            ExitProgram(app);
            break;
        default:
            break;
    }
}

}  // namespace

void RepaintScreen(App& app) {
    if (app.flags.splashPending == 1) ShowSplash(app);
    if (app.flags.menuNotYetShown == 1 && app.flags.screenState != ScreenState::EmailGameOpened) {
        ClearScreen(app);
        app.flags.screenState = ScreenState::MainMenu;
        app.flags.menuNotYetShown = 0;
        app.flags.boardRefillPending = 0;
        ShowMainMenu(app);
        return;
    }
    switch (app.flags.screenState) {
        case ScreenState::MainMenu:
        case ScreenState::Demo:
            ClearScreen(app);
            app.flags.hoverButton = 0;
            app.timers.Stop(DemoStepTimer);
            app.timers.Stop(AttractTimer);
            ShowMainMenu(app);
            break;
        default:
            break;
    }
}

void HandleClick(App& app, Point p) {
    if (app.flags.screenState == ScreenState::MainMenu) {
        HandleMenuClick(app, p);
        if (!app.running) return;
        if (app.flags.screenState == ScreenState::MainMenu) {
            if (MainMenuButtonAt(app.mainMenuRegions, p) != QuitButton) RestartAttractTimer(app);
        } else {
            app.timers.Stop(AttractTimer);
        }
    }
}

void HandleMenuClick(App& app, Point p) {
    if (app.flags.screenState == ScreenState::MainMenu) HandleMainMenuClick(app, p);
}

void HandleEscape(App&) {}

void HandleTimer(App&, int) {}

}  // namespace kobble
