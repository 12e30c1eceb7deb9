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

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define KOBBLE_BIT_INSTRUCTIONS 1
#endif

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

#ifdef KOBBLE_BIT_INSTRUCTIONS
// The processor's bit extract and deposit (BMI2): the bits of `x` under `mask` moved in order to the
// bottom, and the low bits of `x` moved in order onto the bits of `onto`. Not inlined but into code
// built for these instructions, and called only there.
[[gnu::target("bmi2")]] inline std::uint64_t Extract(std::uint64_t x, std::uint64_t mask) { return _pext_u64(x, mask); }
[[gnu::target("bmi2")]] inline std::uint64_t Deposit(std::uint64_t x, std::uint64_t onto) { return _pdep_u64(x, onto); }
#endif

// Bits set in a word. Without the processor's own instruction (not in the baseline of every
// distribution), inline arithmetic beats the library call std::popcount falls back on.
// kBitInstructions: only in code built for the processor's bit instructions, where it is one.
template <bool kBitInstructions = false>
[[gnu::always_inline]] inline int BitCount(std::uint64_t x) {
#if !defined(__POPCNT__)
    if constexpr (!kBitInstructions) {
        x -= (x >> 1) & 0x5555555555555555ull;
        x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
        x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
        return static_cast<int>((x * 0x0101010101010101ull) >> 56);
    }
#endif
    return std::popcount(x);
}

// A set of cells.
struct Cells {
    std::uint64_t low = 0;   // columns 0-4
    std::uint64_t high = 0;  // columns 5-9

    bool Any() const { return (low | high) != 0; }
    template <bool kBitInstructions = false>
    int Count() const {
        return BitCount<kBitInstructions>(low) + BitCount<kBitInstructions>(high);
    }
    bool operator==(const Cells&) const = default;
    Cells operator|(Cells o) const { return {low | o.low, high | o.high}; }
    Cells operator&(Cells o) const { return {low & o.low, high & o.high}; }
    // The cells of this set not in o.
    Cells Without(Cells o) const { return {low & ~o.low, high & ~o.high}; }
    Cells& operator|=(Cells o) { return *this = *this | o; }
};

// The cell's own set: column 0..9 from the left, height 0..9 from the bottom.
inline Cells SingleCell(int column, int height) {
    const std::uint64_t bit = std::uint64_t{1} << (kLaneBits * (column % kLanesPerWord) + height);
    return column < kLanesPerWord ? Cells{bit, 0} : Cells{0, bit};
}

// The lowest cell of a non-empty set (lowest column first, then lowest height).
inline Cells LowestCell(Cells s) {
    return s.low != 0 ? Cells{s.low & (~s.low + 1), 0} : Cells{0, s.high & (~s.high + 1)};
}

// The n-th set bit of a word (0 the lowest), n < its bit count: the byte holding it found from the
// bytes' running bit counts, all eight compared at once, then the bit within that byte. A trial
// game picks a random piece every move, so this beats clearing the bits below one by one; with
// the processor's bit deposit it is one instruction.
template <bool kBitInstructions = false>
[[gnu::always_inline]] inline std::uint64_t NthBit(std::uint64_t x, int n) {
#ifdef KOBBLE_BIT_INSTRUCTIONS
    if constexpr (kBitInstructions) return Deposit(std::uint64_t{1} << n, x);
#endif
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    std::uint64_t s = x - ((x >> 1) & 0x5555555555555555ull);
    s = (s & 0x3333333333333333ull) + ((s >> 2) & 0x3333333333333333ull);
    s = (s + (s >> 4)) & 0x0f0f0f0f0f0f0f0full;
    const std::uint64_t upTo = s * kOnes;  // byte i: the bits in bytes 0..i (64 at most)
    // Byte i's high bit is set where n >= upTo's byte i (no borrow: 0x80 + n - 64 > 0).
    const std::uint64_t passed = ((static_cast<std::uint64_t>(n) * kOnes | kHighs) - upTo) & kHighs;
    const int byte = static_cast<int>(((passed >> 7) * kOnes) >> 56);
    const int before = static_cast<int>(((upTo << 8) >> (8 * byte)) & 0xff);
    std::uint64_t word = (x >> (8 * byte)) & 0xff;
    for (int i = n - before; i > 0; --i) word &= word - 1;
    return (word & (~word + 1)) << (8 * byte);
}

// The n-th cell of a set (0 the lowest), n < s.Count().
template <bool kBitInstructions = false>
[[gnu::always_inline]] inline Cells NthCell(Cells s, int n) {
    const int inLow = BitCount<kBitInstructions>(s.low);
    return n < inLow ? Cells{NthBit<kBitInstructions>(s.low, n), 0}
                     : Cells{0, NthBit<kBitInstructions>(s.high, n - inLow)};
}

// The game's board cell of a one-cell set (the set's lanes count columns from 0, heights from the bottom).
Cell BoardCellOf(Cells single);

// The cells left, right, above and below any cell of s, spare bits and off-board bits included
// (callers intersect with a colour).
inline Cells Neighbours(Cells s) {
    const Cells right{s.low << kLaneBits, (s.high << kLaneBits) | (s.low >> (kWordBits - kLaneBits))};
    const Cells left{(s.low >> kLaneBits) | ((s.high & kLaneMask) << (kWordBits - kLaneBits)), s.high >> kLaneBits};
    return {s.low << 1 | s.low >> 1 | right.low | left.low, s.high << 1 | s.high >> 1 | right.high | left.high};
}

// The cells of `within` joined to the seed cells through `within`. Two steps to each comparison:
// most groups are whole after one or two, and a comparison saved is a branch the processor need not
// guess.
inline Cells Flood(Cells seed, Cells within) {
    Cells group = seed;
    while (true) {
        const Cells once = (group | Neighbours(group)) & within;
        const Cells twice = (once | Neighbours(once)) & within;
        if (twice == once) return twice;
        group = twice;
    }
}

// The cells of `colour` that have a neighbour of the same colour: the cells of its groups of two
// or more.
inline Cells PairedCells(Cells colour) { return colour & Neighbours(colour); }

namespace detail {

inline constexpr std::uint64_t LowBits(int n) { return (std::uint64_t{1} << n) - 1; }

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
inline constexpr std::uint64_t kBottomBits = [] {
    std::uint64_t m = 0;
    for (int lane = 0; lane < kLanesPerWord; ++lane) m |= std::uint64_t{1} << (kLaneBits * lane);
    return m;
}();
inline constexpr Cells kBottoms{kBottomBits, kBottomBits};

// Where the pieces of a word's lanes come to rest once `removed` is taken out: each lane's
// pieces, fewer by the removed cells in it, from its bottom.
template <bool kBitInstructions>
[[gnu::always_inline]] inline std::uint64_t SettledCells(std::uint64_t occupied, std::uint64_t removed) {
    // Every lane, whether touched or not: the lanes are independent, so the processor works on
    // them side by side, and a loop over the touched lanes only costs more in wrong guesses of its
    // length than it saves.
    std::uint64_t settled = 0;
#pragma GCC unroll 5  // a loop of five is worth unrolling here, which the compilers do not see alone
    for (int base = 0; base < kWordBits; base += kLaneBits) {
        const std::uint64_t lane = kLaneMask << base;
        settled |= ((occupied & lane) >> BitCount<kBitInstructions>(removed & lane)) & lane;
    }
    return settled;
}

}  // namespace detail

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
    int ColourAt(Cells cell) const {
        for (int c = 1; c <= kColourCount; ++c)
            if ((Colour(c) & cell).Any()) return c;
        return 0;
    }
    // The pieces of an occupied cell's colour. Its colour's number read from two of its bits, not
    // by trying each colour in turn: a trial game's random piece is of any colour, and a branch on
    // which would be guessed wrong.
    Cells SameColour(Cells cell) const {
        const int odd = ((Colour(2) | Colour(4)) & cell).Any() ? 1 : 0;
        const int upper = ((Colour(3) | Colour(4)) & cell).Any() ? 2 : 0;
        return Colour(1 + odd + upper);
    }
    // The group holding an occupied cell.
    Cells GroupAt(Cells cell) const { return Flood(cell, Colour(ColourAt(cell))); }

    // Removes a group, lets the pieces above fall and closes the emptied columns; returns the
    // number of columns emptied. Inlined, so that a trial game's loop can be built for the
    // processor's bit instructions.
    [[gnu::always_inline]] inline int Remove(Cells group);
#ifdef KOBBLE_BIT_INSTRUCTIONS
    // Remove, by the processor's bit extract and deposit (BMI2): the same board after, in fewer
    // steps. Only for code built for those instructions.
    [[gnu::always_inline]] inline int RemoveWithBitInstructions(Cells group);
#endif

    std::uint64_t Hash() const;
    bool operator==(const FastBoard&) const = default;

private:
    using Word = std::array<std::uint64_t, kColourCount>;  // one word of every colour
    static std::uint64_t Union(const Word& w) { return w[0] | w[1] | w[2] | w[3]; }
    void Set(int colour, Cells cells) {
        words_[0][colour - 1] = cells.low;
        words_[1][colour - 1] = cells.high;
    }

    // Closes the columns a removed group has emptied, given the cells occupied once its pieces
    // have fallen; returns their number.
    [[gnu::always_inline]] inline int CloseEmptied(Cells group, Cells occupied);

    std::array<Word, 2> words_{};  // [0] columns 0-4, [1] columns 5-9
    int columns_ = 0;
};

inline int FastBoard::Remove(Cells group) {
    // Each vertical run of removed cells from the top down, so the runs still to remove keep their
    // places. A run never spans two lanes: the spare bit between them is never part of a group.
    const std::uint64_t words[2] = {group.low, group.high};
    for (int w = 0; w < 2; ++w) {
        for (std::uint64_t left = words[w]; left != 0;) {
            const int top = 63 - std::countl_zero(left);
            const std::uint64_t below = ~left & detail::LowBits(top + 1);
            const int bottom = below == 0 ? 0 : 64 - std::countl_zero(below);
            const std::uint64_t run = detail::LowBits(top + 1) & ~detail::LowBits(bottom);
            left &= ~run;
            const int base = top - top % kLaneBits;
            const std::uint64_t above = (kLaneMask << base) & ~detail::LowBits(top + 1);
            for (std::uint64_t& word : words_[w]) word = detail::DropAbove(word, run, above, top + 1 - bottom);
        }
    }
    return CloseEmptied(group, Occupied());
}

#ifdef KOBBLE_BIT_INSTRUCTIONS
inline int FastBoard::RemoveWithBitInstructions(Cells group) {
    const Cells occupied = Occupied();
    const Cells kept = occupied.Without(group);
    const std::uint64_t keptWords[2] = {kept.low, kept.high};
    // The bits of each word's kept cells, moved in order onto where they come to rest: with the
    // kept cells of every lane and where they settle, a whole word falls at once.
    const std::uint64_t settled[2] = {detail::SettledCells<true>(occupied.low, group.low),
                                      detail::SettledCells<true>(occupied.high, group.high)};
    for (int w = 0; w < 2; ++w) {
        if (keptWords[w] == (w == 0 ? occupied.low : occupied.high)) continue;
        for (std::uint64_t& word : words_[w]) word = Deposit(Extract(word, keptWords[w]), settled[w]);
    }
    return CloseEmptied(group, {settled[0], settled[1]});
}
#endif

inline int FastBoard::CloseEmptied(Cells group, Cells occupied) {
    // A lane is empty when its bottom cell is: the emptied lanes are those whose bottom cell was
    // in the group and is empty now. They close from the right, so the lanes still to close keep
    // their places.
    const Cells emptiedBottoms = (group & detail::kBottoms).Without(occupied);
    if (!emptiedBottoms.Any()) return 0;
    int emptied = 0;
    const std::uint64_t bottoms[2] = {emptiedBottoms.low, emptiedBottoms.high};
    for (int w = 1; w >= 0; --w) {
        for (std::uint64_t left = bottoms[w]; left != 0; ++emptied) {
            const int p = 63 - std::countl_zero(left);
            left &= ~(std::uint64_t{1} << p);
            const int column = w * kLanesPerWord + p / kLaneBits;
            for (int c = 1; c <= kColourCount; ++c) Set(c, detail::CloseLane(Colour(c), column));
        }
    }
    columns_ -= emptied;
    return emptied;
}

// The game's cell for a group: its lowest-leftmost piece, as (column 1..10, row 1..10), seat 1.
MoveRecord CellOfGroup(Cells group);

namespace detail {
// The game's scoring, looked up: a move is scored in every step of every trial game.
extern const std::array<int, kPlaySize * kPlaySize + 1> kGroupPoints;  // the game's MovePoints
extern const std::array<int, kPlaySize + 1> kColumnPoints;            // the Column Bonus
}  // namespace detail

// The points of removing a group of `size` that empties `emptied` columns: the game's MovePoints
// and the Column Bonus.
inline int GroupPoints(int size, int emptied) { return detail::kGroupPoints[size] + detail::kColumnPoints[emptied]; }

}  // namespace kobble::expert
