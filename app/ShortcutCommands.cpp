// Ctrl+C, Ctrl+H, Ctrl+V and Ctrl+I.
#include "app/ShortcutCommands.h"

#include <optional>

#include "app/Animations.h"
#include "app/App.h"
#include "app/GameFlow.h"
#include "app/FileReports.h"
#include "app/ScreenMoveView.h"
#include "app/TopScoresScreen.h"
#include "computer/Hint.h"
#include "computer/Versus.h"
#include "platform/DataDirectory.h"
#include "system/InstallRecords.h"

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
    const ScoresChange change = clearAllScores(app.scores, app.config.dataDirectory / kScoresFileName);
    switch (app.flags.screenState) {
        case ScreenState::PracticeGame: ShowClearedPracticeTable(app); break;
        case ScreenState::LevelGame: ShowClearedLevelTable(app); break;
        case ScreenState::TopScores: RefreshTopScores(app); break;
        default: break;
    }
    ReportScoresChange(app, change);
}

void ShowHintOnBoard(App& app) {
    const auto panel = PlayedBoardPanel(app);
    if (!panel) return;
    // The hint's pointer shows only while it glides: a Versus player keeps the colour of his turn.
    const int cursor = app.flags.currentCursor;
    ScreenMoveView view(app, *panel);
    ShowHint(app.game, view);
    SetWindowCursor(app, cursor);
}

std::string VersionInfoText(const std::string& sitePage) {
    std::string text = std::string(kProductName) + " Version " + std::to_string(kProgramVersionNumber);
    text.insert(text.size() - 2, ".");  // 106 reads 1.06
    return text + "\n\n" + sitePage + "\n";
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
