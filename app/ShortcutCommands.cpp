// Ctrl+C, Ctrl+H, Ctrl+V and Ctrl+I.
#include "app/ShortcutCommands.h"

#include <optional>

#include "Version.h"
#include "app/Animations.h"
#include "app/App.h"
#include "app/ClearScoresQuestion.h"
#include "app/GameFlow.h"
#include "app/FileReports.h"
#include "app/HintMark.h"
#include "app/ScreenMoveView.h"
#include "app/TopScoresScreen.h"
#include "computer/Hint.h"
#include "computer/Versus.h"

namespace kobble {
namespace {

constexpr const char* kProductName = "ZORTA Kobble for PC";

// A Practice game under way keeps its board; a finished one shows its prompt again.
void ShowClearedPracticeTable(App& app) {
    app.flags.textEntryActive = false;
    if (IsBoardEmpty(app.game.board)) {
        ShowFinishedGame(app, ScreenState::PracticeGame);
        return;
    }
    ClearScreen(app);
    ShowBoard(app);
    DrawHighScoreList(app.platform.Screen(), app.game, app.scores.practiceScores, ScoreTableKind::Practice);
}

// Only a finished Level game shows its table; a level under way shows its goals instead.
void ShowClearedLevelTable(App& app) {
    if (!IsBoardEmpty(app.game.board)) return;
    app.flags.textEntryActive = false;
    ShowFinishedGame(app, ScreenState::LevelGame);
}

// The panel a hint's view would redraw, on the screens where a board is being played.
std::optional<PanelMode> PlayedBoardPanel(const App& app) {
    if (IsBoardEmpty(app.game.board)) return std::nullopt;
    switch (app.flags.screenState) {
        case ScreenState::LevelGame: return PanelMode::Level;
        case ScreenState::PracticeGame: return PanelMode::Practice;
        case ScreenState::VersusGame:
            if (IsVersusGameOver(app.game)) return std::nullopt;
            return PanelMode::Versus;
        case ScreenState::EmailGame: return PanelMode::Email;
        default: return std::nullopt;
    }
}

}  // namespace

void ClearHighScores(App& app) {
    const auto change = ClearAllScoresIfConfirmed(app);
    if (!change) return;
    switch (app.flags.screenState) {
        case ScreenState::PracticeGame: ShowClearedPracticeTable(app); break;
        case ScreenState::LevelGame: ShowClearedLevelTable(app); break;
        case ScreenState::TopScores: RefreshTopScores(app); break;
        default: break;
    }
    ReportScoresChange(app, *change);
}

void ShowHintOnBoard(App& app) {
    const auto panel = PlayedBoardPanel(app);
    if (!panel) return;
    // The window's cursor goes back to the turn's (a Versus player keeps his colour); the hint's own
    // cursor stays drawn on its cell.
    const int cursor = app.flags.currentCursor;
    ScreenMoveView view(app, *panel);
    const ChosenCell cell = ShowHint(app.game, view);
    SetWindowCursor(app, cursor);
    LeaveHintMark(app, cell.column, cell.row);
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
