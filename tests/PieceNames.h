// SPDX-License-Identifier: GPL-3.0-or-later
// Short names for the pieces tests lay on their boards, and a piece from a board digit.
#pragma once

#include <ostream>

#include "rules/Piece.h"

namespace kobble {

inline constexpr Piece Empty = kEmpty;
inline constexpr Piece Orange = Piece::Of(Colour::Orange);
inline constexpr Piece Blue = Piece::Of(Colour::Blue);
inline constexpr Piece Purple = Piece::Of(Colour::Purple);
inline constexpr Piece Green = Piece::Of(Colour::Green);

// 0 Empty, 1..4 a colour, as the board digits write them.
inline Piece DigitPiece(int digit) { return *Piece::FromCode(digit); }

// Failure messages show a piece as its stored number.
inline void PrintTo(Piece piece, std::ostream* out) { *out << piece.Code(); }

}  // namespace kobble
