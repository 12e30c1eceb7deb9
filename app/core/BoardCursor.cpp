// SPDX-License-Identifier: GPL-3.0-or-later
// The cell cursor's state lives here in app/; ui/ only draws its frame where it is told.
#include "app/core/BoardCursor.h"

#include "app/core/App.h"
#include "app/core/ScreenTable.h"

namespace kobble {
namespace {

bool HoldsPiece(const Board& board, Cell cell) { return !PieceAt(board, cell).IsEmpty(); }

int TopPieceRow(const Board& board, int column) {
    int row = kPlaySize;
    while (row > 1 && !board[column][row - 1].IsEmpty()) --row;
    return row;
}

void DrawCursor(App& app, bool shown) { DrawBoardCursor(app.platform.WindowCanvas(), app.aids.boardCursor, shown); }

// Blackens the frame where it stood and draws it at the new cell.
void MoveTo(App& app, Cell cell) {
    if (cell == app.aids.boardCursor) return;
    DrawCursor(app, false);
    app.aids.boardCursor = cell;
    DrawCursor(app, true);
}

}  // namespace

Cell NearestPiece(const Board& board, Cell cell) {
    const int columns = CountNonEmptyColumns(board);
    if (columns == 0) return {};
    const int column = cell.column < 1 ? 1 : (cell.column > columns ? columns : cell.column);
    const int top = TopPieceRow(board, column);
    const int row = cell.row < top ? top : (cell.row > kPlaySize ? kPlaySize : cell.row);
    return {column, row};
}

Cell CursorStep(const Board& board, Cell cell, Key arrow) {
    Cell next = cell;
    switch (arrow) {
        case Key::Left: --next.column; break;
        case Key::Right: ++next.column; break;
        case Key::Up: --next.row; break;
        case Key::Down: ++next.row; break;
        default: return cell;
    }
    if (!IsPlayCell(next)) return cell;
    // Sideways into a shorter column the cursor lands on its top piece; up past the top it stays.
    if (arrow == Key::Up) return HoldsPiece(board, next) ? next : cell;
    if (!HoldsPiece(board, {next.column, kPlaySize})) return cell;
    return NearestPiece(board, next);
}

void ResetBoardCursor(PlayAids& aids) { aids.boardCursor = kBottomLeft; }

void ShowBoardCursor(App& app, const Board& board) {
    if (!BoardInPlay(app)) return;
    app.aids.boardCursorShown = true;
    app.aids.boardCursor = NearestPiece(board, app.aids.boardCursor);
    DrawCursor(app, true);
}

void FollowBoard(App& app, const Board& board) {
    if (!app.aids.boardCursorShown || !BoardInPlay(app)) return;
    MoveTo(app, NearestPiece(board, app.aids.boardCursor));
    DrawCursor(app, true);
}

void PutBoardCursor(App& app, const Board& board, Cell cell) {
    if (!BoardInPlay(app)) return;
    // Not shown yet, it only waits there: a mouse player's screen stays as it was.
    if (!app.aids.boardCursorShown) {
        app.aids.boardCursor = cell;
        return;
    }
    MoveTo(app, NearestPiece(board, cell));
}

void MoveBoardCursor(App& app, const Board& board, Key arrow) {
    if (!app.aids.boardCursorShown) {
        ShowBoardCursor(app, board);
        return;
    }
    FollowBoard(app, board);
    MoveTo(app, CursorStep(board, app.aids.boardCursor, arrow));
}

}  // namespace kobble
