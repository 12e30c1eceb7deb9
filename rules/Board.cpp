// SPDX-License-Identifier: GPL-3.0-or-later
// Board operations: cell lookup, flood fill, selection marks, gravity and column closing.
#include "rules/Board.h"

namespace kobble {

Piece PieceAt(const Board& board, Cell at) { return IsGridCell(at) ? board[at] : kEmpty; }

// Recursive: each neighbour is marked before the call that starts from it, so a marked cell no
// longer equals joined and is entered once. The mark also meets the callee's own precondition.
// Started in the middle of a row of three, it gets 1 + 0 from the left and 1 + 0 from the right
// and returns 2, for a group of 3.
int MarkGroup(Board& board, Cell start) {
    // The Empty border stops the fill: it starts, and so goes on, only from cells of the play area.
    const Piece mark = board[start];
    // The caller selects the start cell first. With an unselected start, mark and joined would be
    // equal, and two like neighbours would call each other without end.
    KOBBLE_ASSERT(IsPlayCell(start) && mark.selected());
    const Piece joined = mark.Unselected();
    int marked = 0;
    for (Cell step : kNeighbourSteps) {
        const Cell next = Step(start, step);
        Piece& piece = board[next];
        if (piece == joined) {
            piece = mark;
            marked += 1 + MarkGroup(board, next);
        }
    }
    return marked;
}

int CountColumnsToEmpty(const Board& board) {
    int count = 0;
    for (int c = 1; c <= kPlaySize; ++c) {
        bool anyPiece = false;
        bool anyUnselected = false;
        for (int r = 1; r <= kPlaySize; ++r) {
            anyPiece = anyPiece || !board[c][r].IsEmpty();
            anyUnselected = anyUnselected || board[c][r].IsUnselectedPiece();
        }
        // A column without pieces has no unselected one either, so anyPiece is what keeps columns
        // that are already empty out of the count.
        if (anyPiece && !anyUnselected) ++count;
    }
    return count;
}

Piece FindSelectedPiece(const Board& board) {
    Piece found;
    for (int c = 1; c <= kPlaySize; ++c)
        for (int r = 1; r <= kPlaySize; ++r)
            if (board[c][r].selected()) found = board[c][r];
    return found;
}

void ClearSelection(Board& board) {
    for (int c = 1; c <= kPlaySize; ++c)
        for (int r = 1; r <= kPlaySize; ++r)
            board[c][r] = board[c][r].Unselected();
}

// Gravity computed as its outcome: the survivors of each column keep their order and
// rest on row 10.
void RemoveSelected(Board& board, Piece mark) {
    for (int c = 1; c <= kPlaySize; ++c) {
        // The next row to fill, counted from the bottom. It is never above the row being read, so
        // no piece is overwritten before it has been looked at. With A, mark, B, mark in rows 7 to
        // 10, B lands on row 10 and A on row 9, leaving target at 8.
        int target = kPlaySize;
        for (int r = kPlaySize; r >= 1; --r) {
            const Piece piece = board[c][r];
            if (!piece.IsEmpty() && piece != mark) board[c][target--] = piece;
        }
        // The rows from target up still hold the old copies of pieces that moved down, so they are
        // emptied.
        for (; target >= 1; --target) board[c][target] = kEmpty;
    }
}

// Column closing computed as its outcome: the non-empty columns among 1..count keep their
// order from column 1, the rest of 1..count becomes Empty.
ClosedColumns CloseColumns(Board& board, int count) {
    // The next column to fill, never right of the one being read. With count 5 and columns 2 and 4
    // empty, column 3 moves to 2 and 5 to 3; columns 4 and 5 are then emptied and the result is
    // {3, 2}.
    int target = 1;
    for (int c = 1; c <= count; ++c) {
        // The bottom cell speaks for the whole column, which holds only once RemoveSelected has
        // let the pieces fall.
        if (board[c][kPlaySize].IsEmpty()) continue;
        if (target != c) board[target] = board[c];
        ++target;
    }
    for (int c = target; c <= count; ++c) board[c].fill(kEmpty);
    const int remaining = target - 1;
    // Emptied is measured against count, so it tells what this move emptied only if count was the
    // number of non-empty columns before it.
    return {remaining, count - remaining};
}

PieceCounts CountPieces(const Board& board) {
    PieceCounts counts{};
    for (int c = 1; c <= kPlaySize; ++c) {
        for (int r = 1; r <= kPlaySize; ++r) {
            const Piece piece = board[c][r];
            counts[piece.IsEmpty() ? 0 : ColourNumber(piece.colour())] += 1;
        }
    }
    return counts;
}

bool IsBoardEmpty(const Board& board) { return board[kBottomLeft].IsEmpty(); }

int CountNonEmptyColumns(const Board& board) {
    int count = 0;
    for (int c = 1; c <= kPlaySize; ++c)
        if (!board[c][kPlaySize].IsEmpty()) ++count;
    return count;
}

Result<void> CheckBoardInvariants(const Board& board) {
    for (int c = 0; c < kBoardCells; ++c) {
        for (int r = 0; r < kBoardCells; ++r) {
            const Piece piece = board[c][r];
            if (!IsPlayCell({c, r}) && !piece.IsEmpty()) return Fail("a piece lies in the border");
            // A selected piece fails too, so the check belongs after a selection has been removed
            // or cleared.
            if (piece.selected()) return Fail("a cell holds a value other than 0..4");
        }
    }
    for (int c = 1; c <= kPlaySize; ++c) {
        // Stops at row 9: row 11 is Empty border, and comparing row 10 with it would report a hole
        // under every resting piece.
        for (int r = 1; r < kPlaySize; ++r) {
            if (!board[c][r].IsEmpty() && board[c][r + 1].IsEmpty())
                return Fail("column " + std::to_string(c) + " has a hole under a piece");
        }
        // Column 1 is exempt because its left neighbour is the Empty border. Bottom cells are
        // enough here, as both columns have already passed the hole test.
        if (c > 1 && !board[c][kPlaySize].IsEmpty() && board[c - 1][kPlaySize].IsEmpty())
            return Fail("column " + std::to_string(c - 1) + " is empty left of a non-empty column");
    }
    return {};
}

Result<Board> ParseBoardDigits(const std::string& digits) {
    if (digits.size() != kPlaySize * kPlaySize) return Fail("not 100 digits");
    Board parsed;
    for (int i = 0; i < kPlaySize * kPlaySize; ++i) {
        const char ch = digits[i];
        if (ch < '0' || ch > '4') return Fail("a character other than 0..4");
        // Digit index 37 goes to column 8, row 4. The range test above lets the result of FromCode
        // be dereferenced without a check.
        parsed[i % kPlaySize + 1][i / kPlaySize + 1] = *Piece::FromCode(ch - '0');
    }
    return parsed;
}

std::string BoardDigits(const Board& board) {
    std::string digits;
    for (int r = 1; r <= kPlaySize; ++r)
        for (int c = 1; c <= kPlaySize; ++c) digits += static_cast<char>('0' + board[c][r].Code());
    return digits;
}

}  // namespace kobble
