// SPDX-License-Identifier: GPL-3.0-or-later
// Practice take-backs: the moves played again from the deal, shown through the screen's own drawing.
#include "app/screens/practice/PracticeUndo.h"

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/BoardCursor.h"
#include "app/core/GameFlow.h"
#include "app/core/ScreenMoveView.h"

namespace kobble {
namespace {

constexpr const char* kFirstUndoTitle = "Undo";
constexpr const char* kFirstUndoText =
    "Move taken back.\n\nA Practice game in which moves were taken back is marked \"undo used\" and does "
    "not enter the high-score table.\n\nBackspace takes back another move, Ctrl+Y plays it again.";

// The moves played again are scored as Practice moves.
MoveContext PracticeMoves(const App& app) { return HumanMoveContext(app.settings.options, GameMode::Practice); }

bool PracticeInPlay(const App& app) { return !app.text.active && BoardInPlay(app); }

// The restored game on screen: its board, its score lines, the cursor on a piece.
void ShowRestoredGame(App& app) {
    DrawBoard(app.platform.WindowCanvas(), app.practice.game.board, PieceStyleOf(app));
    DrawPracticePanel(app.platform.WindowCanvas(), app.practice);
    FollowBoard(app, app.practice.game.board);
}

}  // namespace

void ForgetPracticeMoves(App& app) { app.practice.takeBacks = StartTakeBacks(app.practice.game); }

void RememberPracticeMove(App& app, const MoveRecord& move) { RememberMove(app.practice.takeBacks, move); }

void UndoPracticeMove(App& app) {
    if (!PracticeInPlay(app)) return;
    const bool first = !app.practice.takeBacks.used;
    if (!UndoMove(app.practice.takeBacks, app.practice.game, PracticeMoves(app))) return;
    ShowRestoredGame(app);
    if (first) app.platform.ShowMessage(kFirstUndoText, kFirstUndoTitle);
}

void RedoPracticeMove(App& app) {
    if (!PracticeInPlay(app)) return;
    if (RedoMove(app.practice.takeBacks, app.practice.game, PracticeMoves(app))) ShowRestoredGame(app);
}

}  // namespace kobble
