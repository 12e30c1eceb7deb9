// SPDX-License-Identifier: GPL-3.0-or-later
// The bit-mask board: conversion from the game's board, hashing and scoring.
#include "computer/ExpertBoard.h"

#include "rules/Scoring.h"

namespace kobble::expert {
namespace {

inline std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xbf58476d1ce4e5b9ull;
}

}  // namespace

// The set must hold a cell: an empty one would give a column off the board.
Cell BoardCellOf(Cells single) {
    const int word = single.low != 0 ? 0 : 1;
    const int bit = std::countr_zero(word == 0 ? single.low : single.high);
    // Rows count down from the top, so bit 13 of the high word (lane 1, height 2) gives column 5 +
    // 1 + 1 = 7, row 10 - 2 = 8.
    return {word * kLanesPerWord + bit / kLaneBits + 1, kPlaySize - bit % kLaneBits};
}

FastBoard::FastBoard(const kobble::Board& board) {
    for (int column = 1; column <= kPlaySize; ++column) {
        for (int row = kPlaySize; row >= 1; --row) {
            const Piece piece = board[column][row];
            // Pieces rest on the bottom row, so the first gap going up ends the column.
            if (piece.IsEmpty()) break;
            const int v = ColourNumber(piece.colour());
            // Set overwrites the colour's whole mask, so the earlier cells are joined in.
            Set(v, Colour(v) | SingleCell(column - 1, kPlaySize - row));
        }
        if (!board[column][kPlaySize].IsEmpty()) columns_ = column;
    }
}

std::uint64_t FastBoard::Hash() const {
    std::uint64_t h = 0;
    for (const Word& w : words_)
        for (std::uint64_t v : w) h = Mix(h, v);
    // Multiplying carries only upward; this folds high bits into the low ones.
    return h ^ (h >> 31);
}

MoveRecord CellOfGroup(Cells group) {
    return {BoardCellOf(LowestCell(group)), kSeat1};
}

namespace {

template <int N, typename F>
std::array<int, N> Table(F f) {
    std::array<int, N> t{};
    for (int i = 0; i < N; ++i) t[i] = f(i);
    return t;
}

}  // namespace

namespace detail {
// Indexed by group size, hence one entry beyond the cell count for a full-board group.
const std::array<int, kPlaySize * kPlaySize + 1> kGroupPoints =
    Table<kPlaySize * kPlaySize + 1>(MovePoints);
const std::array<int, kPlaySize + 1> kColumnPoints = Table<kPlaySize + 1>(ColumnBonus);
}  // namespace detail

}  // namespace kobble::expert
