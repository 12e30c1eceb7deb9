// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C, Ctrl+H, Ctrl+V and Ctrl+I.
#include "app/shell/ShortcutCommands.h"

#include <optional>

#include "Version.h"
#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/ClearScoresQuestion.h"
#include "app/core/FileReports.h"
#include "app/core/HintMark.h"
#include "app/core/ScreenMoveView.h"
#include "app/core/Waits.h"
#include "app/core/ScreenTable.h"
#include "computer/Hint.h"

namespace kobble {
namespace {

constexpr const char* kProductName = "ZORTA Kobble for PC";

// The mode whose panel a hint's view would redraw, on the screens where a board is being played.
std::optional<GameMode> PlayedBoardMode(App& app) {
    const ScreenEntry& screen = CurrentScreen(app);
    const Game* game = ShownGame(app);
    if (!screen.playedBoard || game == nullptr || IsBoardEmpty(game->board)) return std::nullopt;
    if (screen.play != nullptr && screen.play->gameOver(app)) return std::nullopt;
    return screen.mode;
}

}  // namespace

void ClearHighScores(App& app) {
    const auto change = ClearAllScoresIfConfirmed(app);
    if (!change) return;
    const ScreenEntry& screen = CurrentScreen(app);
    if (screen.command != nullptr) screen.command(app, Command::ClearScores);
    ReportScoresChange(app, *change);
}

namespace {

// The window's cursor goes back to the turn's (a Versus player keeps his colour); the hint's own
// cursor stays drawn on its cell.
Sequence PlayHint(App& app, Game& game, GameMode mode) {
    const CursorId cursor = app.currentCursor;
    ScreenMoveView view(app, game, mode);
    const Cell cell = ShowHint(game, view);
    co_await view.Show();
    SetWindowCursor(app, cursor);
    LeaveHintMark(app, cell);
}

}  // namespace

void ShowHintOnBoard(App& app) {
    const auto mode = PlayedBoardMode(app);
    if (!mode) return;
    Play(app, PlayHint(app, *ShownGame(app), *mode));
}

std::string VersionInfoText(const std::string& sitePage) {
    return std::string(kProductName) + " Version " + kVersionText + "\n\n" + sitePage + "\n";
}

void ShowVersionInfo(App& app) {
    app.platform.ShowMessage(VersionInfoText(app.site.sitePage), "ZORTA Kobble Version Information");
}

std::string CommandLineText(const std::vector<std::string>& arguments) {
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty()) line += ' ';
        line += argument.find(' ') == std::string::npos ? argument : '"' + argument + '"';
    }
    return line;
}

void ShowCommandLine(App& app) {
    app.platform.ShowMessage(app.config.commandLine, "Kobble Command Line");
    const std::string& attachment = app.config.launchArgument;
    app.platform.ShowMessage(attachment.empty() ? "No Attachment!" : attachment, "Attachment");
}

}  // namespace kobble
