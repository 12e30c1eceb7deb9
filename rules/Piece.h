// SPDX-License-Identifier: GPL-3.0-or-later
// What a board cell holds: nothing, or a piece of a colour, which may belong to the selected Combo.
#pragma once

#include <cstdint>
#include <optional>

#include "base/Assert.h"
#include "rules/Colour.h"

namespace kobble {

// One byte, stored as the number files and tables use (Code): 0 Empty, 1..4 a piece of that colour,
// 5..8 the same colours selected.
class Piece {
public:
    constexpr Piece() = default;  // Empty
    static constexpr Piece Of(Colour colour) { return Piece(static_cast<std::uint8_t>(colour)); }

    constexpr bool IsEmpty() const { return code_ == 0; }
    constexpr bool selected() const { return code_ > kColourCount; }
    // A piece a click would select: not Empty, not already in the selected Combo.
    constexpr bool IsUnselectedPiece() const { return code_ != 0 && !selected(); }
    constexpr Colour colour() const {
        KOBBLE_ASSERT(!IsEmpty());  // Empty has no colour
        return static_cast<Colour>(selected() ? code_ - kColourCount : code_);
    }
    // The colour, or nothing for Empty.
    constexpr std::optional<Colour> ColourIfAny() const {
        return IsEmpty() ? std::nullopt : std::optional<Colour>(colour());
    }
    // The same piece in the selected Combo, or out of it; Empty stays Empty.
    constexpr Piece Selected() const { return IsEmpty() || selected() ? *this : Piece(code_ + kColourCount); }
    constexpr Piece Unselected() const { return selected() ? Piece(code_ - kColourCount) : *this; }

    // The stored number 0..8, for the board digits, the e-mail game file and the picture tables.
    constexpr int Code() const { return code_; }
    // A stored number from outside; nothing when it is not 0..8.
    static constexpr std::optional<Piece> FromCode(int code) {
        if (code < 0 || code > 2 * kColourCount) return std::nullopt;
        return Piece(code);
    }

    constexpr bool operator==(const Piece&) const = default;

private:
    constexpr explicit Piece(int code) : code_(static_cast<std::uint8_t>(code)) {}
    std::uint8_t code_ = 0;
};

inline constexpr Piece kEmpty{};

}  // namespace kobble
