// SPDX-License-Identifier: GPL-3.0-or-later
// Board operations: cell lookup, flood fill, selection marks, gravity and column closing.
#include "rules/Board.h"

namespace kobble {

namespace {

bool IsPiece(int v) { return v >= Orange && v <= Green; }

}  // namespace

bool IsPlayCell(int column, int row) {
    return column >= 1 && column <= kPlaySize && row >= 1 && row <= kPlaySize;
}

int CellValue(const Board& board, int column, int row) {
    const bool onGrid = column >= 0 && column < kBoardCells && row >= 0 && row < kBoardCells;
    return onGrid ? board[column][row] : Empty;
}

int MarkGroup(Board& board, int markValue, int column, int row) {
    // The Empty border stops the fill: it starts, and so goes on, only from cells of the play area.
    KOBBLE_ASSERT(IsPlayCell(column, row) && board[column][row] == markValue && markValue > kSelectedOffset);
    static constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    int marked = 0;
    for (const auto& step : kSteps) {
        const int c = column + step[0];
        const int r = row + step[1];
        int& v = board[c][r];
        if (v != Empty && v == markValue - kSelectedOffset) {
            v = markValue;
            marked += 1 + MarkGroup(board, markValue, c, r);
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
            anyPiece = anyPiece || board[c][r] != Empty;
            anyUnselected = anyUnselected || IsPiece(board[c][r]);
        }
        if (anyPiece && !anyUnselected) ++count;
    }
    return count;
}

int FindSelectedValue(const Board& board) {
    int found = 0;
    for (int c = 1; c <= kPlaySize; ++c)
        for (int r = 1; r <= kPlaySize; ++r)
            if (board[c][r] > kSelectedOffset) found = board[c][r];
    return found;
}

void ClearSelection(Board& board) {
    for (int c = 1; c <= kPlaySize; ++c)
        for (int r = 1; r <= kPlaySize; ++r)
            if (board[c][r] > kSelectedOffset) board[c][r] -= kSelectedOffset;
}

// Gravity computed as its outcome: the survivors of each column keep their order and
// rest on row 10.
void RemoveSelected(Board& board, int markValue) {
    for (int c = 1; c <= kPlaySize; ++c) {
        int target = kPlaySize;
        for (int r = kPlaySize; r >= 1; --r) {
            const int v = board[c][r];
            if (v != Empty && v != markValue) board[c][target--] = v;
        }
        for (; target >= 1; --target) board[c][target] = Empty;
    }
}

// Column closing computed as its outcome: the non-empty columns among 1..count keep their
// order from column 1, the rest of 1..count becomes Empty.
ClosedColumns CloseColumns(Board& board, int count) {
    int target = 1;
    for (int c = 1; c <= count; ++c) {
        if (board[c][kPlaySize] == Empty) continue;
        if (target != c) board[target] = board[c];
        ++target;
    }
    for (int c = target; c <= count; ++c) board[c].fill(Empty);
    const int remaining = target - 1;
    return {remaining, count - remaining};
}

PieceCounts CountPieces(const Board& board) {
    PieceCounts counts{};
    for (int c = 1; c <= kPlaySize; ++c) {
        for (int r = 1; r <= kPlaySize; ++r) {
            const int v = board[c][r];
            if (v <= Green) counts[v] += 1;
            else if (v <= Green + kSelectedOffset) counts[v - kSelectedOffset] += 1;
        }
    }
    return counts;
}

bool IsBoardEmpty(const Board& board) { return board[1][kPlaySize] == Empty; }

int CountNonEmptyColumns(const Board& board) {
    int count = 0;
    for (int c = 1; c <= kPlaySize; ++c)
        if (board[c][kPlaySize] != Empty) ++count;
    return count;
}

Result<void> CheckBoardInvariants(const Board& board) {
    for (int c = 0; c < kBoardCells; ++c) {
        for (int r = 0; r < kBoardCells; ++r) {
            const int v = board[c][r];
            if (!IsPlayCell(c, r) && v != Empty) return Fail("a piece lies in the border");
            if (v < Empty || v > Green) return Fail("a cell holds a value other than 0..4");
        }
    }
    for (int c = 1; c <= kPlaySize; ++c) {
        for (int r = 1; r < kPlaySize; ++r) {
            if (board[c][r] != Empty && board[c][r + 1] == Empty)
                return Fail("column " + std::to_string(c) + " has a hole under a piece");
        }
        if (c > 1 && board[c][kPlaySize] != Empty && board[c - 1][kPlaySize] == Empty)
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
        parsed[i % kPlaySize + 1][i / kPlaySize + 1] = ch - '0';
    }
    return parsed;
}

std::string BoardDigits(const Board& board) {
    std::string digits;
    for (int r = 1; r <= kPlaySize; ++r)
        for (int c = 1; c <= kPlaySize; ++c) digits += static_cast<char>('0' + board[c][r]);
    return digits;
}

}  // namespace kobble
