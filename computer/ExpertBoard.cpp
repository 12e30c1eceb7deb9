// SPDX-License-Identifier: GPL-3.0-or-later
// The bit-mask board: conversion from the game's board, removal with gravity and column closing.
#include "computer/ExpertBoard.h"

#include "rules/Scoring.h"

namespace kobble::expert {
namespace {

constexpr std::uint64_t LowBits(int n) { return (std::uint64_t{1} << n) - 1; }

// Takes the run of cells `run` (one lane, its top at bit p) out of a word: the cells above it in its
// lane drop by its length.
inline std::uint64_t DropAbove(std::uint64_t word, std::uint64_t run, std::uint64_t above, int length) {
    return (word & ~(above | run)) | ((word & above) >> length);
}

// Takes lane `column` out of a set: the lanes to its right move one lane to the left.
inline Cells CloseLane(Cells s, int column) {
    if (column < kLanesPerWord) {
        const std::uint64_t keep = LowBits(kLaneBits * column);
        return {(s.low & keep) | ((s.low >> kLaneBits) & ~keep) | ((s.high & kLaneMask) << (kWordBits - kLaneBits)),
                s.high >> kLaneBits};
    }
    const std::uint64_t keep = LowBits(kLaneBits * (column - kLanesPerWord));
    return {s.low, (s.high & keep) | ((s.high >> kLaneBits) & ~keep)};
}

// The bottom cell of every lane.
constexpr std::uint64_t kBottomBits = [] {
    std::uint64_t m = 0;
    for (int lane = 0; lane < kLanesPerWord; ++lane) m |= std::uint64_t{1} << (kLaneBits * lane);
    return m;
}();
constexpr Cells kBottoms{kBottomBits, kBottomBits};

inline std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h * 0xbf58476d1ce4e5b9ull;
}

}  // namespace

CellPosition PositionOf(Cells single) {
    const int word = single.low != 0 ? 0 : 1;
    const int bit = std::countr_zero(word == 0 ? single.low : single.high);
    return {word * kLanesPerWord + bit / kLaneBits, bit % kLaneBits};
}

FastBoard::FastBoard(const kobble::Board& board) {
    for (int column = 1; column <= kPlaySize; ++column) {
        for (int row = kPlaySize; row >= 1; --row) {
            int v = board[column][row];
            if (v == kobble::Empty) break;
            if (v > kSelectedOffset) v -= kSelectedOffset;
            Set(v, Colour(v) | CellAt(column - 1, kPlaySize - row));
        }
        if (board[column][kPlaySize] != kobble::Empty) columns_ = column;
    }
}

void FastBoard::Set(int colour, Cells cells) {
    words_[0][colour - 1] = cells.low;
    words_[1][colour - 1] = cells.high;
}

int FastBoard::ColourAt(Cells cell) const {
    for (int c = 1; c <= kColourCount; ++c)
        if ((Colour(c) & cell).Any()) return c;
    return 0;
}

int FastBoard::Remove(Cells group) {
    // Each vertical run of removed cells from the top down, so the runs still to remove keep their
    // places. A run never spans two lanes: the spare bit between them is never part of a group.
    const std::uint64_t words[2] = {group.low, group.high};
    for (int w = 0; w < 2; ++w) {
        for (std::uint64_t left = words[w]; left != 0;) {
            const int top = 63 - std::countl_zero(left);
            const std::uint64_t below = ~left & LowBits(top + 1);
            const int bottom = below == 0 ? 0 : 64 - std::countl_zero(below);
            const std::uint64_t run = LowBits(top + 1) & ~LowBits(bottom);
            left &= ~run;
            const int base = top - top % kLaneBits;
            const std::uint64_t above = (kLaneMask << base) & ~LowBits(top + 1);
            for (std::uint64_t& word : words_[w]) word = DropAbove(word, run, above, top + 1 - bottom);
        }
    }
    // A lane is empty when its bottom cell is: the emptied lanes are those whose bottom cell was
    // in the group and is empty now. They close from the right, so the lanes still to close keep
    // their places.
    const Cells occupied = Occupied();
    const Cells emptiedBottoms = (group & kBottoms).Without(occupied);
    if (!emptiedBottoms.Any()) return 0;
    int emptied = 0;
    const std::uint64_t bottoms[2] = {emptiedBottoms.low, emptiedBottoms.high};
    for (int w = 1; w >= 0; --w) {
        for (std::uint64_t left = bottoms[w]; left != 0; ++emptied) {
            const int p = 63 - std::countl_zero(left);
            left &= ~(std::uint64_t{1} << p);
            const int column = w * kLanesPerWord + p / kLaneBits;
            for (int c = 1; c <= kColourCount; ++c) Set(c, CloseLane(Colour(c), column));
        }
    }
    columns_ -= emptied;
    return emptied;
}

std::uint64_t FastBoard::Hash() const {
    std::uint64_t h = 0;
    for (const Word& w : words_)
        for (std::uint64_t v : w) h = Mix(h, v);
    return h ^ (h >> 31);
}

MoveRecord CellOfGroup(Cells group) {
    const CellPosition p = PositionOf(LowestCell(group));
    return {p.column + 1, kPlaySize - p.height, 1};
}

namespace {

// The game's scoring, looked up: a move is scored in every step of every trial game.
template <int N, typename F>
std::array<int, N> Table(F f) {
    std::array<int, N> t{};
    for (int i = 0; i < N; ++i) t[i] = f(i);
    return t;
}
const std::array<int, kPlaySize * kPlaySize + 1> kGroupPoints =
    Table<kPlaySize * kPlaySize + 1>([](int n) { return n == 1 ? -100 : ComboValue(n); });
const std::array<int, kPlaySize + 1> kColumnPoints = Table<kPlaySize + 1>(ColumnBonus);

}  // namespace

int MovePoints(int size, int emptied) { return kGroupPoints[size] + kColumnPoints[emptied]; }

}  // namespace kobble::expert
