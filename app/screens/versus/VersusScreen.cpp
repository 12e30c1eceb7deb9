// SPDX-License-Identifier: GPL-3.0-or-later
// Versus Mode: a game with the chosen seats, turns through the computer seats, the winner.
#include "app/screens/versus/VersusScreen.h"

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/BoardKeys.h"
#include "app/core/GameFlow.h"
#include "app/core/ScreenMoveView.h"
#include "app/core/SettingsState.h"
#include "app/core/Waits.h"
#include "computer/Versus.h"
#include "rules/Deal.h"

namespace kobble {
namespace {

Game* VersusGameOf(App& app) { return &app.versus.game; }
GameSession& VersusSessionOf(App& app) { return app.versus; }

// The prompt and the winner once the game is over.
Sequence ShowVersusOutcome(App& app, VersusOutcome outcome) {
    if (!outcome.gameOver) co_return;
    ShowPlayAgainPrompt(app.platform.WindowCanvas(), app.prompt);
    co_await ShowWinner(app, outcome.winner);
}

// The turn passes from `seat`: each computer's move is shown before the next is played, so that the
// game stands where the screen shows it.
Sequence PlayTurnsFrom(App& app, ScreenMoveView& view, Seat seat) {
    for (;;) {
        const std::optional<VersusOutcome> outcome =
            PassTurnOnce(app.versus.game, seat, view, app.settings.options.fastAnimation);
        co_await view.Show();
        if (outcome) {
            co_await ShowVersusOutcome(app, *outcome);
            co_return;
        }
    }
}

// The first turns of a game, up to the first human seat's, on the screen.
Sequence ShowFirstTurns(App& app) {
    ScreenMoveView view(app, app.versus.game, GameMode::Versus);
    const std::optional<Seat> from = BeginVersusTurns(app.versus.game, view);
    co_await view.Show();
    if (from) co_await PlayTurnsFrom(app, view, *from);
}

// A game with the seats of the set-up: the prompt's Yes, and the start from the player-types screen.
void StartVersusGame(App& app) {
    app.versus.game.seats = app.settings.versusSeats;
    app.versus.game.state.versusGameOver = false;
    ClearScreen(app);
    Canvas& canvas = app.platform.WindowCanvas();
    DrawModeCaption(canvas, GameMode::Versus);
    SetWindowCursor(app, SeatCursor(kSeat1));
    NewVersusGame(app.versus.game, app.random);
    app.versus.fillIntroPending = true;
    ShowBoard(app, app.versus);
    DrawScorePanel(canvas, app.versus.game, GameMode::Versus);
    Play(app, ShowFirstTurns(app));
}

bool GameOver(const App& app) { return IsVersusGameOver(app.versus.game); }
bool PromptLive(const App&) { return true; }

Sequence ContinueAfterMove(App& app, MoveResult move, ScreenMoveView& view) {
    if (!move.boardCleared) {
        co_await PlayTurnsFrom(app, view, move.move.seat);
        co_return;
    }
    const VersusOutcome outcome = EndVersusGame(app.versus.game, VersusEnd::BoardCleared, false, view);
    co_await view.Show();
    co_await ShowVersusOutcome(app, outcome);
}

constexpr GameScreenClicks kVersusClicks{VersusSessionOf, GameOver, PromptLive,
                                         StartVersusGame, nullptr, ContinueAfterMove};

void HandleVersusClick(App& app, Point p) { HandleGameScreenClick(app, p, kVersusClicks); }

void AdvanceVersusGame(App& app) { AdvanceBoardOrPrompt(app, app.versus, true); }

void DrawVersusGame(App& app) {
    ClearScreen(app);
    DrawBoardOrPrompt(app, app.versus, true);
    Canvas& canvas = app.platform.WindowCanvas();
    DrawModeCaption(canvas, GameMode::Versus);
    DrawScorePanel(canvas, app.versus.game, GameMode::Versus);
    DrawVersusNames(canvas, app.versus.game);
}

}  // namespace

void StartVersusFromPlayerTypes(App& app) {
    SaveCurrentSettings(app);
    EnterScreen(app, ScreenState::VersusGame);
    StartVersusGame(app);
}

ScreenEntry VersusGameScreen() {
    ScreenEntry screen;
    screen.gameScreen = screen.playedBoard = screen.playKeys = screen.seatCursor = screen.showsPieces = true;
    screen.mode = GameMode::Versus;
    screen.play = &kVersusClicks;
    screen.game = VersusGameOf;
    screen.advance = AdvanceVersusGame;
    screen.draw = DrawVersusGame;
    screen.click = HandleVersusClick;
    screen.pointer = TrackGameScreenPointer;
    screen.focus = PlayAgainFocus;
    screen.key = HandleBoardKey;
    screen.escape = LeaveGameScreen;
    return screen;
}

}  // namespace kobble
