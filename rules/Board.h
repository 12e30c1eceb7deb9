// SPDX-License-Identifier: GPL-3.0-or-later
// The 12 x 12 board with its Empty border, and the board operations every move is built from.
#pragma once

#include <array>
#include <string>

#include "rules/Colour.h"
#include "base/Result.h"

namespace kobble {

// Raw cell values, as the board digits store them; 5..8 is a piece of the selected Combo
// (SelectedCellOf). Code that names a colour uses Colour.
enum PieceColor : int { Empty = 0, Orange = 1, Blue = 2, Purple = 3, Green = 4 };

inline constexpr int kBoardCells = 12;      // play area 1..10 plus the border 0 and 11
inline constexpr int kPlaySize = 10;

// board[column][row]; column 1 is the leftmost, row 1 the top, row 10 the bottom.
// Column 0, column 11, row 0 and row 11 always hold Empty: neighbour tests and clicks on
// the margins rely on that instead of bounds checks.
struct Board {
    std::array<std::array<int, kBoardCells>, kBoardCells> cell{};

    std::array<int, kBoardCells>& operator[](int column) { return cell[column]; }
    const std::array<int, kBoardCells>& operator[](int column) const { return cell[column]; }
    bool operator==(const Board&) const = default;
};

// Counts per cell value: [0] Empty play cells, [1..4] pieces of that colour (selected included).
using PieceCounts = std::array<int, kColourCount + 1>;
inline int PiecesOf(const PieceCounts& counts, Colour colour) { return counts[CellOf(colour)]; }

// What a Combo's removal and the column closing did.
struct ClosedColumns {
    int columnCount;  // non-empty columns afterwards
    int emptied;      // columns emptied by this move (k of the Column Bonus)
};

bool IsPlayCell(int column, int row);

// The value of any cell of the grid; cells off the 12 x 12 grid read as Empty, like its border.
int CellValue(const Board& board, int column, int row);

// Flood fill from a cell already holding markValue over neighbours holding markValue - 4
// (left, right, up, down); returns the cells marked, the start cell not counted.
int MarkGroup(Board& board, int markValue, int column, int row);

// Columns holding pieces, all of them selected: the columns the selected Combo would empty.
int CountColumnsToEmpty(const Board& board);
// Value of the last selected cell in column-major order, 0 when nothing is selected.
int FindSelectedValue(const Board& board);
// Every play cell above 4 drops by 4.
void ClearSelection(Board& board);
// Empties every cell holding markValue and lets the pieces above fall to row 10.
void RemoveSelected(Board& board, int markValue);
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
