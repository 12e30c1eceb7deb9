// Versus Mode: a game with the chosen seats, turns through the computer seats, the winner.
#include "app/VersusScreen.h"

#include "app/Animations.h"
#include "app/App.h"
#include "app/GameFlow.h"
#include "app/ScreenMoveView.h"
#include "app/SettingsState.h"
#include "computer/Versus.h"
#include "rules/Deal.h"

namespace kobble {
namespace {

// Does nothing while the game goes on. At the end the prompt is put up first and the winner after
// it.
void ShowVersusOutcome(App& app, const VersusOutcome& outcome) {
    if (!outcome.gameOver) return;
    ShowPlayAgainPrompt(app);
    ShowWinner(app, outcome.winner);
}

// A game with the same seats: the prompt's Yes, and the start from the player-types screen.
void StartVersusGame(App& app) {
    app.game.state.versusGameOver = false;
    ClearScreen(app);
    Canvas& canvas = app.platform.Screen();
    DrawModeCaption(canvas, PanelMode::Versus);
    app.flags.currentCursor = SeatCursor(1);
    app.platform.SetCursor(app.flags.currentCursor);
    // The new game has to exist before the board and the score panel are drawn, since both show
    // app.game.
    NewVersusGame(app.game, app.random);
    ShowBoard(app);
    DrawScorePanel(canvas, app.game, PanelMode::Versus);
    ScreenMoveView view(app, PanelMode::Versus);
    // The opening turns can already return a finished game, so their outcome takes the same path
    // as the one after a player's move.
    ShowVersusOutcome(app, StartVersusTurns(app.game, view, app.options.fastAnimation));
}

bool GameOver(const App& app) { return IsVersusGameOver(app.game); }
// No condition holds the prompt back in Versus Mode.
bool PromptLive(const App&) { return true; }

void ContinueAfterMove(App& app, const MoveResult& move, ScreenMoveView& view) {
    ShowVersusOutcome(app, AfterVersusMove(app.game, move, view, app.options.fastAnimation));
}

// Plugs Versus Mode into the shared click handler: the finished-game test, the restart and the
// step after a move are the functions above.
constexpr GameScreenClicks kVersusClicks{ScoreMode::Seats, PanelMode::Versus, GameOver, PromptLive,
                                         StartVersusGame, nullptr, ContinueAfterMove};

}  // namespace

// Saving and the screen state belong to this entry only; a restart from the prompt goes straight
// to StartVersusGame and repeats neither.
void StartVersusFromPlayerTypes(App& app) {
    SaveCurrentSettings(app);
    app.flags.screenState = ScreenState::VersusGame;
    StartVersusGame(app);
}

void HandleVersusClick(App& app, Point p) { HandleGameScreenClick(app, p, kVersusClicks); }

// Redraws from the current game without dealing or running any turns. The screen is cleared first
// because everything else is drawn onto it.
void RepaintVersusGame(App& app) {
    ClearScreen(app);
    RepaintBoardOrPrompt(app, true);
    Canvas& canvas = app.platform.Screen();
    DrawModeCaption(canvas, PanelMode::Versus);
    DrawScorePanel(canvas, app.game, PanelMode::Versus);
    DrawVersusNames(canvas, app.game);
}

}  // namespace kobble
