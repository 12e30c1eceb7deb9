// The main menu's entry and button redraws.
#include "app/MainMenuScreen.h"

#include "app/App.h"
#include "ui/MainMenu.h"

namespace kobble {
namespace {

constexpr int kIdleIntervalMs = 30000;

void RestartMenuTimers(App& app) {
    const std::uint64_t now = app.platform.Now();
    app.timers.Stop(AttractTimer);
    app.timers.Start(AttractTimer, kIdleIntervalMs, now);
    // Starting and at once stopping the blink ends it whatever its state.
    app.timers.Start(TopScoresBlinkTimer, TopScoresBlinkIntervalMs, now);
    app.timers.Stop(TopScoresBlinkTimer);
}

}  // namespace

void ShowMainMenu(App& app) {
    app.flags.screenState = ScreenState::MainMenu;
    app.flags.hoverButton = NoMainMenuButton;
    RestartMenuTimers(app);
    DrawMainMenu(app.platform.Screen(), app.flags.hoverButton);
}

void ShowMenuButtons(App& app) {
    RestartMenuTimers(app);
    DrawMenuButtons(app.platform.Screen(), app.flags.hoverButton);
}

}  // namespace kobble
