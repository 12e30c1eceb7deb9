// SPDX-License-Identifier: GPL-3.0-or-later
// A cell of the board's 12 x 12 grid, the play-area test and the steps to its four neighbours.
#pragma once

#include <array>

namespace kobble {

inline constexpr int kBoardCells = 12;  // play area 1..10 plus the border 0 and 11
inline constexpr int kPlaySize = 10;

// Column 1 is the leftmost, row 1 the top, row 10 the bottom; column and row 0 and 11 are the border.
struct Cell {
    int column = 0;
    int row = 0;
    constexpr auto operator<=>(const Cell&) const = default;
};

constexpr bool IsPlayCell(Cell cell) {
    return cell.column >= 1 && cell.column <= kPlaySize && cell.row >= 1 && cell.row <= kPlaySize;
}

constexpr bool IsGridCell(Cell cell) {
    return cell.column >= 0 && cell.column < kBoardCells && cell.row >= 0 && cell.row < kBoardCells;
}

// The cell of column 1 in the bottom row: where a column's pieces rest and the board's first piece.
inline constexpr Cell kBottomLeft{1, kPlaySize};

// Left, right, up and down: the order every flood fill takes.
inline constexpr std::array<Cell, 4> kNeighbourSteps{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

constexpr Cell Step(Cell cell, Cell step) { return {cell.column + step.column, cell.row + step.row}; }

}  // namespace kobble
