// The game modes' shared flow: play-again prompt, end of a one-player game, leaving a game.
#include "app/GameFlow.h"

#include "app/App.h"
#include "app/TextEntry.h"
#include "rules/Deal.h"
#include "ui/GameScreens.h"
#include "ui/MainMenu.h"
#include "ui/Screen.h"

namespace kobble {

MoveContext HumanMoveContext(const App& app, ScoreMode mode, int seat) {
    MoveContext context;
    context.mode = mode;
    context.seat = seat;
    context.frames = kShownMoveFrames;
    context.fastAnimation = app.options.fastAnimation == 1;
    return context;
}

void HandlePlayAgainClick(App& app, Point p, void (*startAgain)(App&)) {
    if (YesButton.Contains(p)) {
        startAgain(app);
    } else if (NoButton.Contains(p)) {
        app.game.state.versusGameOver = false;
        ShowMainMenu(app);
    }
}

ScoreTableKind TableOf(ScreenState mode) {
    return mode == ScreenState::LevelGame ? ScoreTableKind::Level : ScoreTableKind::Practice;
}

void EndSinglePlayerGame(App& app, ScreenState mode, int score, int level) {
    if (qualifies(TableFor(app.scores, TableOf(mode)), score)) {
        OpenHighScoreEntry(app, mode, score, level);
        return;
    }
    app.flags.textEntryActive = 0;
    ShowFinishedGame(app, mode);
}

void ShowFinishedGame(App& app, ScreenState mode) {
    app.flags.screenState = mode;
    ClearScreen(app);
    ShowPlayAgainPrompt(app);
    DrawHighScoreList(app, static_cast<int>(mode));
    if (mode == ScreenState::PracticeGame) DrawScorePanel(app, static_cast<int>(mode));
}

void RepaintBoardOrPrompt(App& app, bool versus) {
    if (app.flags.boardRefillPending == 1) DealOwedBoard(app.game, app.random);
    app.flags.boardRefillPending = 0;
    if (IsBoardEmpty(app.game.board) || (versus && app.game.state.versusGameOver)) {
        ShowPlayAgainPrompt(app);
    } else {
        DrawBoard(app);
    }
}

void LeaveGameScreen(App& app) {
    app.flags.currentCursor = 0;
    app.platform.SetCursor(0);
    app.flags.hoverButton = 0;
    ShowMainMenu(app);
}

}  // namespace kobble
