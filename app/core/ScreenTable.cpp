// SPDX-License-Identifier: GPL-3.0-or-later
// Screen changes through the table: the bookkeeping of leaving and entering, and the opening.
#include "app/core/ScreenTable.h"

#include "app/core/App.h"
#include "base/Assert.h"
#include "ui/Screen.h"

namespace kobble {

// Looks screens up by their code in the shell's table, where at() throws on a code past the end.
// Entering runs the old entry's leave, switches app.screen, then runs the new entry's enter;
// opening adds its open. Null handlers are skipped.
const ScreenEntry& ScreenAt(const App& app, ScreenState screen) {
    return app.shell.screens.at(static_cast<std::size_t>(screen));
}

const ScreenEntry& CurrentScreen(const App& app) { return ScreenAt(app, app.screen); }

GameMode ModeOfScreen(const App& app, ScreenState gameScreen) {
    const std::optional<GameMode> mode = ScreenAt(app, gameScreen).mode;
    KOBBLE_ASSERT(mode.has_value());
    // If execution gets past the assertion, a screen without a mode counts as Practice.
    return mode.value_or(GameMode::Practice);
}

Game* ShownGame(App& app) {
    const ScreenEntry& screen = CurrentScreen(app);
    return screen.game != nullptr ? screen.game(app) : nullptr;
}

bool BoardInPlay(const App& app) {
    const ScreenEntry& screen = CurrentScreen(app);
    if (!screen.playKeys) return false;
    // A play entry decides alone; boardLive is asked only without one, and with neither the answer
    // is false.
    if (screen.play != nullptr) return !screen.play->gameOver(app);
    return screen.boardLive != nullptr && screen.boardLive(app);
}

void EnterScreen(App& app, ScreenState next) {
    const ScreenEntry& left = CurrentScreen(app);
    // Re-entering the same screen skips leave, yet still resets the views and runs enter.
    if (next != app.screen && left.leave != nullptr) left.leave(app);
    app.screen = next;
    // Reset before enter runs, so whatever enter sets in the views survives.
    app.views = ScreenViews{};
    const ScreenEntry& entered = ScreenAt(app, next);
    if (entered.enter != nullptr) entered.enter(app);
}

void OpenScreen(App& app, ScreenState next) {
    EnterScreen(app, next);
    const ScreenEntry& opened = ScreenAt(app, next);
    if (opened.open != nullptr) opened.open(app);
}

void ShowMainMenu(App& app) { OpenScreen(app, ScreenState::MainMenu); }

void ClearScreen(App& app) { EraseCanvas(app.platform.WindowCanvas()); }

}  // namespace kobble
