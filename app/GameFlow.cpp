// The game modes' shared flow: the click skeleton, the play-again prompt, the finished game, leaving.
#include "app/GameFlow.h"

#include "app/Animations.h"
#include "app/App.h"
#include "app/MainMenuScreen.h"
#include "app/PracticeUndo.h"
#include "app/ScreenMoveView.h"
#include "rules/Deal.h"
#include "ui/Screen.h"

namespace kobble {
namespace {

// Carries the steps that the game modes share, while each mode passes its differences as function
// pointers in a GameScreenClicks. A click goes to the prompt once the game is over, otherwise to
// the screen's own button and then to the board. Screen changes and repaints draw from the flags
// and the game state in app, so these must be set before the drawing calls.
void HandlePlayAgainClick(App& app, Point p, void (*startAgain)(App&)) {
    if (YesButton.Contains(p)) {
        startAgain(app);
    } else if (NoButton.Contains(p)) {
        app.game.state.versusGameOver = false;
        ShowMainMenu(app);
    }
}

}  // namespace

MoveContext HumanMoveContext(const App& app, ScoreMode mode, int seat) {
    MoveContext context;
    context.mode = mode;
    context.seat = seat;
    context.frames = kShownMoveFrames;
    context.fastAnimation = app.options.fastAnimation;
    return context;
}

void HandleGameScreenClick(App& app, Point p, const GameScreenClicks& screen) {
    if (screen.gameOver(app)) {
        // A prompt that is not live still uses up the click. Level Mode's is dead while
        // textEntryActive is set.
        if (screen.promptLive(app)) HandlePlayAgainClick(app, p, screen.startAgain);
        return;
    }
    if (screen.screenButton != nullptr && screen.screenButton(app, p)) return;
    // Only Seats scoring follows the seat whose turn it is; other modes play as seat 1.
    const int seat = screen.scoring == ScoreMode::Seats ? app.game.state.currentSeat : 1;
    const CellIndex cell = CellAt(p);
    ScreenMoveView view(app, screen.panel);
    const ClickResult click =
        HandleBoardClick(app.game, HumanMoveContext(app, screen.scoring, seat), view, cell.column, cell.row);
    // A click need not execute a move, so the mode's continuation runs only for an executed move
    // of non-zero size.
    if (click.kind == ClickResult::Executed && click.executed.size != 0) screen.afterMove(app, click.executed, view);
}

void ShowPlayAgainPrompt(App& app) {
    app.flags.promptHover = PromptHover::None;
    app.flags.promptTitlePending = true;
    RedrawPlayAgainPrompt(app);
}

void RedrawPlayAgainPrompt(App& app) {
    DrawPlayAgainPrompt(app.platform.Screen(), app.flags.promptTitlePending, app.flags.promptHover);
    // Cleared once drawn, so hover redraws leave the title alone until ShowPlayAgainPrompt sets
    // the flag again.
    app.flags.promptTitlePending = false;
}

ScoreTableKind TableOf(ScreenState mode) {
    return mode == ScreenState::LevelGame ? ScoreTableKind::Level : ScoreTableKind::Practice;
}

void ShowFinishedGame(App& app, ScreenState mode) {
    app.flags.screenState = mode;
    ClearScreen(app);
    ShowPlayAgainPrompt(app);
    const ScoreTableKind table = TableOf(mode);
    DrawHighScoreList(app.platform.Screen(), app.game, TableFor(app.scores, table), table);
    if (mode == ScreenState::PracticeGame) DrawPracticePanel(app);
}

void RepaintBoardOrPrompt(App& app, bool versus) {
    // Dealt before the emptiness test below, or a board still owed could be taken for a finished
    // game. Clearing the flag keeps the next repaint from dealing again.
    if (app.flags.boardRefillPending) DealOwedBoard(app.game, app.random);
    app.flags.boardRefillPending = false;
    if (IsBoardEmpty(app.game.board) || (versus && app.game.state.versusGameOver)) {
        ShowPlayAgainPrompt(app);
    } else {
        ShowBoard(app);
    }
}

void LeaveGameScreen(App& app) {
    SetWindowCursor(app, Cursors::Arrow);
    ShowMainMenu(app);
}

void ClearScreen(App& app) { ClearScreen(app.platform.Screen()); }

}  // namespace kobble
