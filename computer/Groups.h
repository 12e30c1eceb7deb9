// SPDX-License-Identifier: GPL-3.0-or-later
// Same-coloured groups of a board, labelled once so strategies need not mark cell by cell.
#pragma once

#include <array>
#include <cstdint>

#include "rules/Board.h"

namespace kobble {

// Each play cell's group: cells of one value joined left, right, up or down. Empty cells
// belong to no group. A group's count is its size minus one, what MarkGroup returns.
struct GroupMap {
    static constexpr std::int8_t kNoGroup = -1;
    std::array<std::array<std::int8_t, kBoardCells>, kBoardCells> id;
    std::array<int, kPlaySize * kPlaySize> size{};

    int IdOf(Cell cell) const { return id[cell.column][cell.row]; }
    int GroupCount(Cell cell) const { return size[IdOf(cell)] - 1; }
};

GroupMap LabelGroups(const Board& board);

}  // namespace kobble
