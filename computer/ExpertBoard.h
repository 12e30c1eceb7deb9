// SPDX-License-Identifier: GPL-3.0-or-later
// The expert search's own board: one bit mask per colour, so that a group is found by a few shifts
// and a removal with its gravity and column closing is a handful of word operations. No allocation.
//
// A column is an 11-bit lane (10 cells, bottom first, and a spare bit that stays clear, so that a
// shift by one never joins two columns); columns 0-4 (left to right) fill the low word, columns 5-9
// the high word. Pieces rest on the bottom of their lane and the non-empty lanes are packed from
// column 0, as on the game's board.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "rules/Board.h"
#include "rules/MoveRecord.h"

namespace kobble::expert {

inline constexpr int kLaneBits = 11;
inline constexpr int kLanesPerWord = 5;
inline constexpr int kLaneCells = 10;
inline constexpr std::uint64_t kLaneMask = (1u << kLaneCells) - 1;
// Every play cell of one word.
inline constexpr std::uint64_t kWordCells = [] {
    std::uint64_t m = 0;
    for (int lane = 0; lane < kLanesPerWord; ++lane) m |= kLaneMask << (kLaneBits * lane);
    return m;
}();
inline constexpr int kWordBits = kLaneBits * kLanesPerWord;  // 55

// Bits set in a word. Without the processor's own instruction (not in the baseline of every
// distribution), inline arithmetic beats the library call std::popcount falls back on.
inline int BitCount(std::uint64_t x) {
#if defined(__POPCNT__)
    return std::popcount(x);
#else
    x -= (x >> 1) & 0x5555555555555555ull;
    x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
    x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<int>((x * 0x0101010101010101ull) >> 56);
#endif
}

// A set of cells.
struct Cells {
    std::uint64_t low = 0;   // columns 0-4
    std::uint64_t high = 0;  // columns 5-9

    bool Any() const { return (low | high) != 0; }
    int Count() const { return BitCount(low) + BitCount(high); }
    bool operator==(const Cells&) const = default;
    Cells operator|(Cells o) const { return {low | o.low, high | o.high}; }
    Cells operator&(Cells o) const { return {low & o.low, high & o.high}; }
    // The cells of this set not in o.
    Cells Without(Cells o) const { return {low & ~o.low, high & ~o.high}; }
    Cells& operator|=(Cells o) { return *this = *this | o; }
};

// The cell's own set: column 0..9 from the left, height 0..9 from the bottom.
inline Cells CellAt(int column, int height) {
    const std::uint64_t bit = std::uint64_t{1} << (kLaneBits * (column % kLanesPerWord) + height);
    return column < kLanesPerWord ? Cells{bit, 0} : Cells{0, bit};
}

// The lowest cell of a non-empty set (lowest column first, then lowest height).
inline Cells LowestCell(Cells s) {
    return s.low != 0 ? Cells{s.low & (~s.low + 1), 0} : Cells{0, s.high & (~s.high + 1)};
}

// The n-th cell of a set (0 the lowest), n < s.Count().
inline Cells NthCell(Cells s, int n) {
    const int inLow = BitCount(s.low);
    const bool high = n >= inLow;
    std::uint64_t word = high ? s.high : s.low;
    for (int i = high ? n - inLow : n; i > 0; --i) word &= word - 1;
    const std::uint64_t bit = word & (~word + 1);
    return high ? Cells{0, bit} : Cells{bit, 0};
}

struct CellPosition {
    int column = 0;  // 0 leftmost
    int height = 0;  // 0 bottom
};
CellPosition PositionOf(Cells single);

// The cells left, right, above and below any cell of s, spare bits and off-board bits included
// (callers intersect with a colour).
inline Cells Neighbours(Cells s) {
    const Cells right{s.low << kLaneBits, (s.high << kLaneBits) | (s.low >> (kWordBits - kLaneBits))};
    const Cells left{(s.low >> kLaneBits) | ((s.high & kLaneMask) << (kWordBits - kLaneBits)), s.high >> kLaneBits};
    return {s.low << 1 | s.low >> 1 | right.low | left.low, s.high << 1 | s.high >> 1 | right.high | left.high};
}

// The cells of `within` above a cell of `from` (from within `within`) without a gap: adding the
// cells to `within` carries through each run of it up to the first cell outside (a lane's spare bit
// at the latest, so the carry never reaches the next lane).
inline std::uint64_t FillUp(std::uint64_t within, std::uint64_t from) {
    return (((within + from) ^ within) & within) | from;
}

// The cells of `within` joined to the seed cells through `within`.
inline Cells Flood(Cells seed, Cells within) {
    Cells group = seed;
    while (true) {
        group = {FillUp(within.low, group.low), FillUp(within.high, group.high)};
        const Cells grown = (group | Neighbours(group)) & within;
        if (grown == group) return group;
        group = grown;
    }
}

// The cells of `colour` that have a neighbour of the same colour: the cells of its groups of two
// or more.
inline Cells PairedCells(Cells colour) { return colour & Neighbours(colour); }

class FastBoard {
public:
    FastBoard() = default;
    // The game's board, any selection read as its colour.
    explicit FastBoard(const kobble::Board& board);

    Cells Colour(int colour) const { return {words_[0][colour - 1], words_[1][colour - 1]}; }  // colour 1..4
    Cells Occupied() const { return {Union(words_[0]), Union(words_[1])}; }
    int Pieces() const { return Occupied().Count(); }
    int Columns() const { return columns_; }
    bool Empty() const { return columns_ == 0; }
    // The colour of an occupied cell.
    int ColourAt(Cells cell) const;
    // The group holding an occupied cell.
    Cells GroupAt(Cells cell) const { return Flood(cell, Colour(ColourAt(cell))); }

    // Removes a group, lets the pieces above fall and closes the emptied columns; returns the
    // number of columns emptied.
    int Remove(Cells group);

    std::uint64_t Hash() const;
    bool operator==(const FastBoard&) const = default;

private:
    using Word = std::array<std::uint64_t, kColourCount>;  // one word of every colour
    static std::uint64_t Union(const Word& w) { return w[0] | w[1] | w[2] | w[3]; }
    void Set(int colour, Cells cells);

    std::array<Word, 2> words_{};  // [0] columns 0-4, [1] columns 5-9
    int columns_ = 0;
};

// The game's cell for a group: its lowest-leftmost piece, as (column 1..10, row 1..10), seat 1.
MoveRecord CellOfGroup(Cells group);

// The points of removing a group of `size` that empties `emptied` columns: the Combo value or
// -100 for a Single, and the Column Bonus.
int MovePoints(int size, int emptied);

}  // namespace kobble::expert
