// Versus Mode: a game with the chosen seats, turns through the computer seats, the winner.
#include "app/VersusScreen.h"

#include "app/App.h"
#include "app/GameFlow.h"
#include "app/SettingsState.h"
#include "computer/Versus.h"
#include "rules/Deal.h"
#include "ui/GameScreens.h"
#include "ui/Screen.h"

namespace kobble {
namespace {

constexpr int kVersusMode = static_cast<int>(ScreenState::VersusGame);
constexpr int kSeatOneCursor = 143;

bool Fast(const App& app) { return app.options.fastAnimation == 1; }

void ShowVersusOutcome(App& app, const VersusOutcome& outcome) {
    if (!outcome.gameOver) return;
    ShowPlayAgainPrompt(app);
    ShowWinner(app, outcome.winner);
}

// A game with the same seats: the prompt's Yes, and the start from the player-types screen.
void StartVersusGame(App& app) {
    app.game.state.versusGameOver = false;
    ClearScreen(app);
    DrawModeCaption(app, kVersusMode);
    app.flags.currentCursor = kSeatOneCursor;
    app.platform.SetCursor(kSeatOneCursor);
    NewVersusGame(app.game, app.random);
    DrawBoard(app);
    DrawScorePanel(app, kVersusMode);
    ScreenMoveView view(app, kVersusMode);
    ShowVersusOutcome(app, StartVersusTurns(app.game, view, Fast(app)));
}

}  // namespace

void StartVersusFromPlayerTypes(App& app) {
    SaveCurrentSettings(app);
    app.flags.screenState = ScreenState::VersusGame;
    StartVersusGame(app);
}

void HandleVersusClick(App& app, Point p) {
    if (IsVersusGameOver(app.game)) {
        HandlePlayAgainClick(app, p, StartVersusGame);
        return;
    }
    const int seat = app.game.state.currentSeat;
    ScreenMoveView view(app, kVersusMode);
    const ClickResult click =
        HandleBoardClick(app.game, HumanMoveContext(app, ScoreMode::Seats, seat), view, p.x, p.y);
    if (click.kind != ClickResult::Executed || click.executed.size == 0) return;
    ShowVersusOutcome(app, AfterVersusMove(app.game, click.executed, view, Fast(app)));
}

void RepaintVersusGame(App& app) {
    ClearScreen(app);
    RepaintBoardOrPrompt(app, true);
    DrawModeCaption(app, kVersusMode);
    DrawScorePanel(app, kVersusMode);
    DrawVersusNames(app);
}

}  // namespace kobble
