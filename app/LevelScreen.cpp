// Level Mode: starting levels, moves, the Check button's summary, the six-second verdict and the end.
#include "app/LevelScreen.h"

#include "app/App.h"
#include "app/GameFlow.h"
#include "rules/Levels.h"
#include "ui/GameScreens.h"
#include "ui/Screen.h"

namespace kobble {
namespace {

constexpr int kPanelMode = 1;
constexpr Rect kReturnToGame{150, 300, 450, 340};

void DrawLevelSidePanel(App& app) {
    DrawScorePanel(app, kPanelMode);
    DrawLevelCaption(app, app.game.state.level);
    app.flags.checkButtonLit = 0;
    DrawGoalsBox(app);
}

void StartLevelOnScreen(App& app, int level) {
    app.flags.textEntryActive = 0;
    StartLevel(app.game, level, app.random);
    EraseBoard(app);
    DrawBoard(app);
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
    app.platform.Sleep(kLevelSummaryMs);
    app.flags.screenState = ScreenState::LevelGame;
    ClearScreen(app);
    if (verdict.qualified) {
        StartLevelOnScreen(app, app.game.state.level + 1);
        return;
    }
    EndSinglePlayerGame(app, ScreenState::LevelGame, app.game.state.stats.overallScore,
                        app.game.state.level);
}

// The running level as a repaint or the return from the summary draws it.
void DrawLevelScreen(App& app) {
    app.flags.screenState = ScreenState::LevelGame;
    ClearScreen(app);
    DrawBoard(app);
    DrawLevelSidePanel(app);
}

}  // namespace

void OpenLevelMode(App& app) {
    app.flags.screenState = ScreenState::LevelGame;
    app.flags.hoverButton = 0;
    StartLevelModeGame(app);
}

void HandleLevelClick(App& app, Point p) {
    if (IsBoardEmpty(app.game.board)) {
        if (app.flags.textEntryActive == 0) HandlePlayAgainClick(app, p, StartLevelModeGame);
        return;
    }
    if (CheckButton.Contains(p)) {
        app.flags.summaryHover = 0;
        ShowLevelSummary(app, 0);
        return;
    }
    ScreenMoveView view(app, kPanelMode);
    const ClickResult click =
        HandleBoardClick(app.game, HumanMoveContext(app, ScoreMode::Level), view, p.x, p.y);
    if (click.kind == ClickResult::Executed && click.executed.boardCleared) FinishLevel(app);
}

void RepaintLevelGame(App& app) {
    // A finished game shows what its end showed: the prompt and the Level list.
    if (IsBoardEmpty(app.game.board)) {
        ShowFinishedGame(app, ScreenState::LevelGame);
        return;
    }
    DrawLevelScreen(app);
}

void HandleLevelSummaryClick(App& app, Point p) {
    if (app.flags.levelSummaryFromGame == 1 && kReturnToGame.Contains(p)) ReturnToLevel(app);
}

void ReturnToLevel(App& app) {
    app.flags.levelSummaryFromGame = 0;
    DrawLevelScreen(app);
}

void RepaintLevelSummary(App& app) {
    if (app.flags.levelSummaryFromGame == 1) {
        ClearScreen(app);
        ShowLevelSummary(app, 0);
        return;
    }
    RepaintLevelGame(app);
}

}  // namespace kobble
