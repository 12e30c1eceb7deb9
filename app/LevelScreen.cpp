// Level Mode: starting levels, moves, the Check button's summary, the six-second verdict and the end.
#include "app/LevelScreen.h"

#include "app/Animations.h"
#include "app/App.h"
#include "app/GameFlow.h"
#include "app/HighScoreEntry.h"
#include "app/PacedWait.h"
#include "app/ScreenMoveView.h"
#include "app/Sound.h"
#include "rules/Levels.h"

namespace kobble {
namespace {

void DrawLevelSidePanel(App& app) {
    Canvas& canvas = app.platform.Screen();
    DrawScorePanel(canvas, app.game, PanelMode::Level);
    DrawLevelCaption(canvas, app.game.state.level);
    app.flags.checkButtonLit = false;
    DrawGoalsBox(canvas, app.game.state, app.flags.checkButtonLit);
}

void StartLevelOnScreen(App& app, int level) {
    app.flags.textEntryActive = false;
    StartLevel(app.game, level, app.random);
    EraseBoard(app.platform.Screen());
    ShowBoard(app);
    DrawLevelSidePanel(app);
}

void StartLevelModeGame(App& app) {
    ClearScreen(app);
    StartLevelOnScreen(app, 1);
}

// The board was cleared: the verdict stays six seconds, then the next level or the game's end.
void FinishLevel(App& app) {
    const LevelVerdict verdict = EndLevel(app.game.state, app.random);
    ShowLevelSummary(app, verdict.verdict, verdict.message);
    // Its end changes the screen under the player: nothing typed or clicked meanwhile may act on it.
    try {
        PacedWait(app, kLevelSummaryMs, StaleInput::DropClicksAndKeys);
    } catch (const ProgramEnded&) {
        if (!verdict.qualified)
            KeepFinishedScoreAtClose(app, ScreenState::LevelGame, app.game.state.stats.overallScore,
                                     app.game.state.level);
        throw;
    }
    app.flags.screenState = ScreenState::LevelGame;
    ClearScreen(app);
    if (verdict.qualified) {
        StartLevelOnScreen(app, app.game.state.level + 1);
        return;
    }
    EndSinglePlayerGame(app, ScreenState::LevelGame, app.game.state.stats.overallScore, app.game.state.level);
}

// The level as a repaint or the return from the summary draws it: the board, or the prompt once the
// game has ended, beside the Level panel.
void DrawLevelScreen(App& app) {
    app.flags.screenState = ScreenState::LevelGame;
    ClearScreen(app);
    if (IsBoardEmpty(app.game.board)) {
        ShowPlayAgainPrompt(app);
    } else {
        ShowBoard(app);
    }
    DrawLevelSidePanel(app);
}

bool BoardCleared(const App& app) { return IsBoardEmpty(app.game.board); }
bool PromptLive(const App& app) { return !app.flags.textEntryActive; }

bool CheckButtonClick(App& app, Point p) {
    if (!CheckButton.Contains(p)) return false;
    app.flags.summaryHover = false;
    ShowLevelSummary(app, 0);
    return true;
}

void AfterLevelMove(App& app, const MoveResult& move, ScreenMoveView&) {
    if (move.boardCleared) FinishLevel(app);
}

constexpr GameScreenClicks kLevelClicks{ScoreMode::Level, PanelMode::Level, BoardCleared, PromptLive,
                                        StartLevelModeGame, CheckButtonClick, AfterLevelMove};

}  // namespace

void ShowLevelSummary(App& app, int verdict, const std::string& message) {
    app.flags.screenState = ScreenState::LevelSummary;
    app.flags.levelSummaryFromGame = verdict == 0;
    DrawLevelSummary(app.platform.Screen(), app.game.state, verdict, message, app.flags.summaryHover);
    if (verdict == 1) PlayEffect(app, Sounds::Cheers);
}

void OpenLevelMode(App& app) {
    app.flags.screenState = ScreenState::LevelGame;
    app.flags.hoverButton = NoMainMenuButton;
    StartLevelModeGame(app);
}

void HandleLevelClick(App& app, Point p) { HandleGameScreenClick(app, p, kLevelClicks); }

void RepaintLevelGame(App& app) { DrawLevelScreen(app); }

// A run that has earned points is not thrown away by one key: the player is asked first.
void EscapeLevelGame(App& app) {
    const GameState& state = app.game.state;
    if (!IsBoardEmpty(app.game.board) && state.score > 0) {
        const std::string question = "Leave this Level Mode game?\n\nYou are on level " + std::to_string(state.level) +
                                     " with " + std::to_string(state.score) +
                                     " points. Leaving ends the game, and its score is lost.";
        if (app.platform.AskYesNo(question, kLeaveLevelTitle) != Answer::Yes) return;
    }
    LeaveGameScreen(app);
}

void HandleLevelSummaryClick(App& app, Point p) {
    if (app.flags.levelSummaryFromGame && ReturnToGameButton.Contains(p)) ReturnToLevel(app);
}

void ReturnToLevel(App& app) {
    app.flags.levelSummaryFromGame = false;
    DrawLevelScreen(app);
}

void RepaintLevelSummary(App& app) {
    if (app.flags.levelSummaryFromGame) {
        ShowLevelSummary(app, 0);
        return;
    }
    RepaintLevelGame(app);
}

}  // namespace kobble
