// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu's buttons, their hover and the timers that go with them.
#include "app/screens/main_menu/MainMenuScreen.h"

#include <array>

#include "app/core/App.h"
#include "app/core/ProgramEnd.h"
#include "ui/MainMenu.h"

namespace kobble {
namespace {

constexpr int kIdleIntervalMs = 30000;

// Every drawing of the buttons: the idle wait starts again and the top scores' blink ends (starting
// and at once stopping it ends it whatever its state).
void RestartMenuTimers(App& app) {
    const std::uint64_t now = app.platform.Now();
    app.timers.Stop(AttractTimer);
    app.timers.Start(AttractTimer, kIdleIntervalMs, now);
    app.timers.Start(TopScoresBlinkTimer, TopScoresBlinkIntervalMs, now);
    app.timers.Stop(TopScoresBlinkTimer);
}

// A click that leaves the menu ends the idle wait.
void StopIdleWait(App& app) { app.timers.Stop(AttractTimer); }

void DrawMenu(App& app) { DrawMainMenu(app.platform.WindowCanvas(), app.views.mainMenuHover); }

// A repaint (a demo's end included) stops what ran and shows the menu afresh.
void StopAndRestartTimers(App& app) {
    app.timers.Stop(DemoStepTimer);
    app.timers.Stop(AttractTimer);
    app.views.mainMenuHover = NoMainMenuButton;
    RestartMenuTimers(app);
}

void ClearAndDrawMenu(App& app) {
    ClearScreen(app);
    DrawMenu(app);
}

void Quit(App& app) {
    if (app.settings.options.demoModeEnabled) {
        app.timers.Stop(AttractTimer);
        app.timers.Stop(DemoStepTimer);
    }
    ExitProgram(app);
}

void HandleMainMenuClick(App& app, Point p) {
    switch (MainMenuButtonAt(app.mainMenuRegions, p)) {
        case LevelModeButton: OpenScreen(app, ScreenState::LevelGame); break;
        case VersusModeButton: OpenScreen(app, ScreenState::PlayerTypes); break;
        case SplitScreenButton: OpenScreen(app, ScreenState::SplitScreenNotice); break;
        case PracticeModeButton: OpenScreen(app, ScreenState::PracticeGame); break;
        case OptionsButton: OpenScreen(app, ScreenState::Options); break;
        case KobbleEmailButton: OpenScreen(app, ScreenState::EmailSetup); break;
        case CreditsButton: OpenScreen(app, ScreenState::Credits); break;
        case TopScoresButton: OpenScreen(app, ScreenState::TopScores); break;
        case QuitButton: Quit(app); break;
        default: break;
    }
}

// Every pointer move postpones the attract demo; the lit button follows the pointer.
void HighlightMainMenu(App& app, Point p) {
    RestartAttractTimer(app);
    const MainMenuButton button = MainMenuButtonAt(app.mainMenuRegions, p);
    if (button == app.views.mainMenuHover) return;
    app.views.mainMenuHover = button;
    RestartMenuTimers(app);
    DrawMenuButtons(app.platform.WindowCanvas(), app.views.mainMenuHover);
}

// The buttons in table order, lit as the pointer lights them.
constexpr std::array<FocusStop, MainMenuButtonCount> kMenuFocus = [] {
    std::array<FocusStop, MainMenuButtonCount> stops{};
    for (std::size_t i = 0; i < stops.size(); ++i) stops[i] = {MainMenuButtonArt[i], FocusLook::Lit};
    return stops;
}();

FocusStops MenuFocus(const App&) { return kMenuFocus; }

// A game controller's Start opens the options, as the Options button does. It is the menu's alone:
// elsewhere it would leave a game or a form unasked.
bool MenuKey(App& app, const KeyPress& key) {
    if (key.key != Key::Start) return false;
    OpenScreen(app, ScreenState::Options);
    return true;
}

// Ctrl+D on the menu: the idle wait starts again from now, or stops with the demos.
void OptionChanged(App& app, Command command) {
    if (command == Command::ToggleDemo) RestartAttractTimer(app);
}

}  // namespace

void RestartAttractTimer(App& app) {
    app.timers.Stop(AttractTimer);
    if (app.settings.options.demoModeEnabled) app.timers.Start(AttractTimer, kIdleIntervalMs, app.platform.Now());
}

ScreenEntry MainMenuScreen() {
    ScreenEntry screen;
    screen.enter = RestartMenuTimers;
    screen.leave = StopIdleWait;
    screen.open = DrawMenu;
    screen.advance = StopAndRestartTimers;
    screen.draw = ClearAndDrawMenu;
    screen.click = HandleMainMenuClick;
    screen.pointer = HighlightMainMenu;
    screen.command = OptionChanged;
    screen.focus = MenuFocus;
    screen.key = MenuKey;
    return screen;
}

}  // namespace kobble
