// SPDX-License-Identifier: GPL-3.0-or-later
// The move sequence: scoring, sound, removal animation, removal and column closing.
#include "rules/Move.h"

#include "base/Assert.h"
#include "rules/Scoring.h"

namespace kobble {

// Carries a move from click to redraw: one click marks a Combo and stores its size and column
// count in GameState, and a click on a marked piece executes it. ExecuteMove uses those stored
// figures without recounting, so the selection must have been made on the same board. Scoring,
// sound and animation run while the marked pieces are still in place; removal and column closing
// follow. SelectAt marks the clicked piece before calling MarkGroup, whose count leaves that piece
// out, hence the + 1; a lone piece gives size 1.
void SelectAt(Game& game, Cell cell) {
    Board& board = game.board;
    GameState& s = game.state;
    KOBBLE_ASSERT(IsPlayCell(cell) && board[cell].IsUnselectedPiece());
    board[cell] = board[cell].Selected();
    s.selectedComboSize = MarkGroup(board, cell) + 1;
    s.selectedComboColumns = CountColumnsToEmpty(board);
    s.selectedCell = cell;
}

SoundEffect ComboSound(int size, bool ownColour, bool levelMode, int biggestComboGoal) {
    static constexpr int kClassStarts[] = {2, 4, 7, 10, 14, 20};
    static constexpr SoundEffect kOwn[] = {SoundEffect::Combo1a, SoundEffect::Combo2a, SoundEffect::Combo3a,
                                           SoundEffect::Combo4a, SoundEffect::Combo5a, SoundEffect::Combo6a,
                                           SoundEffect::Combo7a};
    static constexpr SoundEffect kOther[] = {SoundEffect::Combo1b, SoundEffect::Combo2b, SoundEffect::Combo3b,
                                             SoundEffect::Combo4b, SoundEffect::Combo5b, SoundEffect::Combo6b,
                                             SoundEffect::Combo7b};
    // Tested before the size classes: with a goal of 10, a Combo of 10 plays Combo7a, where its
    // class would give Combo5a.
    if (levelMode && size >= biggestComboGoal) return SoundEffect::Combo7a;
    // Counts the class starts reached. Size 8 passes 2, 4 and 7, so index 3 picks Combo4a or
    // Combo4b; a Single passes none, and 20 or more reaches the last entry.
    int sizeClass = 0;  // index of size class 1
    for (int start : kClassStarts)
        if (size >= start) ++sizeClass;
    return (ownColour || levelMode) ? kOwn[sizeClass] : kOther[sizeClass];
}

int RemovalPauseMs(int size, bool fastAnimation) {
    // Comes before the fast option, so big Combos skip the pause either way, and keeps the formula
    // from going negative, as 5 - 60 / 10 would. Size 23 waits 3 ms a frame, size 49 still 1 ms.
    if (size >= 50) return 0;
    return fastAnimation ? 1 : 5 - size / 10;
}

namespace {

void ScoreMove(Game& game, const MoveContext& context, Colour colour) {
    if (ScoresBySeats(context.mode)) {
        ScoreSeatMove(game.state, game.seats, context.seat, colour);
        game.state.score = game.seats[context.seat].score;
        game.state.lastComboColor = colour;
    } else if (context.mode == GameMode::Level) {
        ScoreLevelMove(game.state);
    } else {
        ScorePracticeMove(game.state);
    }
}

void AnimateRemoval(const Game& game, const MoveContext& context, Piece mark, MoveView& view) {
    const int pause = RemovalPauseMs(game.state.selectedComboSize, context.fastAnimation);
    for (int frame = 0; frame < context.frames; ++frame) {
        view.DrawRemovalFrame(game.board, mark, frame);
        if (pause > 0) view.Pause(pause);
    }
}

}  // namespace

MoveResult ExecuteMove(Game& game, const MoveContext& context, MoveView& view) {
    GameState& s = game.state;
    MoveResult result;
    const Piece mark = PieceAt(game.board, s.selectedCell);
    // A finished move leaves selectedComboSize as it was, so the missing mark on the cell is what
    // stops a second execution. The result returned here keeps size 0.
    if (s.selectedComboSize <= 0 || !mark.selected()) return result;
    const Colour colour = mark.colour();
    result.move = {s.selectedCell, context.seat};
    result.colour = colour;
    result.size = s.selectedComboSize;

    ScoreMove(game, context, colour);
    const bool own = !ScoresBySeats(context.mode) || colour == SeatColour(context.seat);
    view.PlaySound(ComboSound(s.selectedComboSize, own, context.mode == GameMode::Level, s.goals.biggestCombo));
    // The view finds the spinning cells by their mark, so the frames are drawn before
    // RemoveSelected.
    AnimateRemoval(game, context, mark, view);

    RemoveSelected(game.board, mark);
    // Takes the column count from before the move; the number emptied then feeds both the bonus
    // and the result.
    const ClosedColumns closed = CloseColumns(game.board, s.columnCount);
    s.columnCount = closed.columnCount;
    // Gravity and column closing leave a board as every move finds it, columnCount its columns.
    KOBBLE_ASSERT(CheckBoardInvariants(game.board).ok());
    KOBBLE_ASSERT(s.columnCount == CountNonEmptyColumns(game.board));
    // In the multi-player modes score mirrors the mover, whose points already hold the bonus.
    if (!ScoresBySeats(context.mode)) s.score += ColumnBonus(closed.emptied);
    result.columns = closed.emptied;
    result.boardCleared = IsBoardEmpty(game.board);

    view.DrawBoard(game.board);
    view.DrawScores();
    view.MoveExecuted(result.move, result.size, result.columns);
    return result;
}

namespace {

bool ClickAccepted(const Game& game, const MoveContext& context) {
    if (IsBoardEmpty(game.board)) return false;
    // The flag counts only in modes that score by seats, so one left set by a Versus game does not
    // block Practice or Level clicks.
    return !ScoresBySeats(context.mode) || !game.state.versusGameOver;
}

}  // namespace

// Changes the marks only; selectedComboSize and selectedComboColumns are the caller's to reset or
// overwrite.
void DropSelection(Board& board, MoveView& view) {
    if (FindSelectedPiece(board).IsEmpty()) return;
    // The view needs the marks to know which pieces to redraw, so they are cleared afterwards.
    view.ShowSelection(board, false);
    ClearSelection(board);
}

ClickResult HandleBoardClick(Game& game, const MoveContext& context, MoveView& view, Cell cell) {
    ClickResult result;
    if (!ClickAccepted(game, context)) return result;
    GameState& s = game.state;
    const Piece piece = PieceAt(game.board, cell);
    if (piece.selected()) {
        result.kind = ClickResult::Executed;
        // A click on any piece of the marked Combo executes it, but the move is recorded with
        // selectedCell, the cell of the first click.
        result.executed = ExecuteMove(game, context, view);
        return result;
    }
    if (piece.IsEmpty()) {
        s.selectedComboSize = s.selectedComboColumns = 0;
        DropSelection(game.board, view);
        result.kind = ClickResult::Cleared;
    } else {
        // The old marks must go before SelectAt, or two Combos would be marked at once and the
        // column count would take in both.
        DropSelection(game.board, view);
        SelectAt(game, cell);
        if (s.selectedComboSize > 0) view.ShowSelection(game.board, true);
        result.kind = ClickResult::Selected;
    }
    view.DrawScores();
    return result;
}

}  // namespace kobble
