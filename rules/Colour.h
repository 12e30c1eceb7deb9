// SPDX-License-Identifier: GPL-3.0-or-later
// The four piece colours.
#pragma once

#include <array>

namespace kobble {

enum class Colour { Orange = 1, Blue, Purple, Green };

inline constexpr int kColourCount = 4;

// Orange, Blue, Purple, Green: the order of the seats and of the pictures.
constexpr std::array<Colour, kColourCount> AllColours() {
    return {Colour::Orange, Colour::Blue, Colour::Purple, Colour::Green};
}

// 0 for Orange .. 3 for Green, for tables laid out in colour order.
constexpr int ColourIndex(Colour colour) { return static_cast<int>(colour) - 1; }

// 1 for Orange .. 4 for Green: the number the board digits and the seats use.
constexpr int ColourNumber(Colour colour) { return static_cast<int>(colour); }

}  // namespace kobble
