// Practice take-backs: whole-game snapshots restored through the screen's own drawing.
#include "app/PracticeUndo.h"

#include "app/App.h"
#include "app/BoardCursor.h"
#include "app/ShapesOption.h"

namespace kobble {
namespace {

// Keeps copies of the Practice game so that moves can be taken back and replayed.
// RememberPracticeMove stores the game from before a click in app.flags.practiceTakeBacks; undo
// and redo bring a stored game back into app.game, and ShowRestoredGame then redraws it. The same
// record's used flag decides whether the score lines carry the mark.
constexpr const char* kFirstUndoTitle = "Undo";
constexpr const char* kFirstUndoText =
    "Move taken back.\n\nA Practice game in which moves were taken back is marked \"undo used\" and does "
    "not enter the high-score table.\n\nBackspace takes back another move, Ctrl+Y plays it again.";

int PiecesOnBoard(const Board& board) {
    const PieceCounts counts = CountPieces(board);
    return kPlaySize * kPlaySize - counts[Empty];
}

bool PracticeInPlay(const App& app) {
    return app.flags.screenState == ScreenState::PracticeGame && !app.flags.textEntryActive && BoardInPlay(app);
}

// The restored game on screen: its board, its score lines, the cursor on a piece.
void ShowRestoredGame(App& app) {
    DrawBoard(app.platform.Screen(), app.game.board, PieceStyleOf(app));
    DrawPracticePanel(app);
    FollowBoard(app);
}

}  // namespace

void ForgetPracticeMoves(App& app) { app.flags.practiceTakeBacks = TakeBacks{}; }

void RememberPracticeMove(App& app, const Game& before) {
    // A move lowers the count. A click that plays nothing leaves it equal, and a new deal after a
    // cleared board raises it from 0, so neither is stored.
    if (PiecesOnBoard(app.game.board) < PiecesOnBoard(before.board)) RememberMove(app.flags.practiceTakeBacks, before);
}

void UndoPracticeMove(App& app) {
    if (!PracticeInPlay(app)) return;
    // Read before UndoMove, which works on the same record; afterwards the first take-back could
    // not be told from a later one.
    const bool first = !app.flags.practiceTakeBacks.used;
    if (!UndoMove(app.flags.practiceTakeBacks, app.game)) return;
    ShowRestoredGame(app);
    if (first) app.platform.ShowMessage(kFirstUndoText, kFirstUndoTitle);
}

void RedoPracticeMove(App& app) {
    if (!PracticeInPlay(app)) return;
    if (RedoMove(app.flags.practiceTakeBacks, app.game)) ShowRestoredGame(app);
}

bool PracticeMovesTakenBack(const App& app) { return app.flags.practiceTakeBacks.used; }

void DrawPracticePanel(App& app) {
    DrawScorePanel(app.platform.Screen(), app.game, PanelMode::Practice);
    if (PracticeMovesTakenBack(app)) DrawTakeBackMark(app.platform.Screen());
}

}  // namespace kobble
