// Practice Mode: one scored board, the no-Singles doubling, the high-score entry or the prompt.
#include "app/PracticeScreen.h"

#include "app/App.h"
#include "app/GameFlow.h"
#include "rules/Deal.h"
#include "rules/Scoring.h"
#include "ui/GameScreens.h"
#include "ui/Screen.h"

namespace kobble {
namespace {

// The Practice list, and the panel mode that draws the score lines without Level Mode's goals box.
constexpr int kPracticeMode = static_cast<int>(ScreenState::PracticeGame);

void EndPracticeGame(App& app) {
    ApplyPracticeNoSinglesBonus(app.game.state);
    DrawScorePanel(app, kPracticeMode);
    EndSinglePlayerGame(app, ScreenState::PracticeGame, app.game.state.score, 0);
}

}  // namespace

void OpenPracticeMode(App& app) {
    app.flags.screenState = ScreenState::PracticeGame;
    app.flags.hoverButton = 0;
    ClearScreen(app);
    DrawHighScoreList(app, kPracticeMode);
    StartPracticeGame(app);
}

void StartPracticeGame(App& app) {
    NewPracticeGame(app.game, app.random);
    app.flags.textEntryActive = 0;
    EraseBoard(app);  // the deal asked for the fill intro
    DrawBoard(app);
    DrawScorePanel(app, kPracticeMode);
}

void RestartPracticeBoard(App& app) {
    if (app.flags.screenState != ScreenState::PracticeGame || IsBoardEmpty(app.game.board)) return;
    StartPracticeGame(app);
}

void HandlePracticeClick(App& app, Point p) {
    if (IsBoardEmpty(app.game.board)) {
        if (app.flags.textEntryActive == 0) HandlePlayAgainClick(app, p, StartPracticeGame);
        return;
    }
    ScreenMoveView view(app, kPracticeMode);
    const ClickResult click =
        HandleBoardClick(app.game, HumanMoveContext(app, ScoreMode::Practice), view, p.x, p.y);
    if (click.kind == ClickResult::Executed && click.executed.boardCleared) EndPracticeGame(app);
}

void RepaintPracticeGame(App& app) {
    ClearScreen(app);
    RepaintBoardOrPrompt(app, false);
    DrawHighScoreList(app, kPracticeMode);
}

}  // namespace kobble
