// SPDX-License-Identifier: GPL-3.0-or-later
// The 12 x 12 board with its Empty border, and the board operations every move is built from.
#pragma once

#include <array>
#include <string>

#include "base/Result.h"
#include "rules/Cell.h"
#include "rules/Piece.h"

namespace kobble {

// board[column][row]; column 1 is the leftmost, row 1 the top, row 10 the bottom.
// Column 0, column 11, row 0 and row 11 always hold Empty: neighbour tests and clicks on
// the margins rely on that instead of bounds checks.
struct Board {
    std::array<std::array<Piece, kBoardCells>, kBoardCells> cell{};

    std::array<Piece, kBoardCells>& operator[](int column) { return cell[column]; }
    const std::array<Piece, kBoardCells>& operator[](int column) const { return cell[column]; }
    Piece& operator[](Cell at) { return cell[at.column][at.row]; }
    const Piece& operator[](Cell at) const { return cell[at.column][at.row]; }
    bool operator==(const Board&) const = default;
};

// Counts of the play cells: [0] Empty, [1..4] pieces of that colour (selected included).
using PieceCounts = std::array<int, kColourCount + 1>;
inline int PiecesOf(const PieceCounts& counts, Colour colour) { return counts[ColourNumber(colour)]; }
inline int EmptyCells(const PieceCounts& counts) { return counts[0]; }

// What a Combo's removal and the column closing did.
struct ClosedColumns {
    int columnCount;  // non-empty columns afterwards
    int emptied;      // columns emptied by this move (k of the Column Bonus)
};

// What any cell holds; cells off the 12 x 12 grid read as Empty, like its border.
Piece PieceAt(const Board& board, Cell at);

// Flood fill from a play cell holding a selected piece over the neighbours holding the same piece
// unselected (left, right, up, down), selecting them; returns the cells marked, the start not counted.
int MarkGroup(Board& board, Cell start);

// Columns holding pieces, all of them selected: the columns the selected Combo would empty.
int CountColumnsToEmpty(const Board& board);
// The last selected piece in column-major order, Empty when nothing is selected.
Piece FindSelectedPiece(const Board& board);
// Every selected piece of the play area is unselected.
void ClearSelection(Board& board);
// Empties every cell holding mark and lets the pieces above fall to row 10.
void RemoveSelected(Board& board, Piece mark);
// Closes the emptied columns among 1..count toward column 1.
ClosedColumns CloseColumns(Board& board, int count);
PieceCounts CountPieces(const Board& board);
// board[1][10] decides: under the invariants it is Empty only on an empty board.
bool IsBoardEmpty(const Board& board);
// Non-empty columns; on a valid board they are columns 1..result.
int CountNonEmptyColumns(const Board& board);

// For boards from outside (the command line, files from other machines), and after every move: ok
// when the board holds only 0..4 in the play area, Empty in the border, no hole under a piece and
// no empty column left of a non-empty one; otherwise why not.
Result<void> CheckBoardInvariants(const Board& board);

// 100 digits, rows 1..10 top to bottom, columns 1..10 within a row. Parsing fails on a wrong
// length or any character other than 0..4; the invariants are checked apart.
Result<Board> ParseBoardDigits(const std::string& digits);
std::string BoardDigits(const Board& board);

}  // namespace kobble
