// SPDX-License-Identifier: GPL-3.0-or-later
// The four piece colours, and how a board cell holds one: the colour's value, or that value plus
// four while the piece belongs to the selected Combo.
#pragma once

#include <array>
#include <optional>

namespace kobble {

enum class Colour { Orange = 1, Blue, Purple, Green };

inline constexpr int kColourCount = 4;
inline constexpr int kSelectedOffset = kColourCount;

// Orange, Blue, Purple, Green: the order of the seats and of the pictures.
constexpr std::array<Colour, kColourCount> AllColours() {
    return {Colour::Orange, Colour::Blue, Colour::Purple, Colour::Green};
}

// 0 for Orange .. 3 for Green, for tables laid out in colour order.
constexpr int ColourIndex(Colour colour) { return static_cast<int>(colour) - 1; }

// The cell value of an unselected piece of this colour.
constexpr int CellOf(Colour colour) { return static_cast<int>(colour); }
// The cell value of a piece of this colour in the selected Combo.
constexpr int SelectedCellOf(Colour colour) { return CellOf(colour) + kSelectedOffset; }

constexpr bool IsSelectedCell(int cell) { return cell > kSelectedOffset && cell <= 2 * kColourCount; }

// The colour of a piece cell, selected or not; nothing for Empty or any value out of range.
constexpr std::optional<Colour> ColourOfCell(int cell) {
    if (IsSelectedCell(cell)) cell -= kSelectedOffset;
    if (cell < 1 || cell > kColourCount) return std::nullopt;
    return static_cast<Colour>(cell);
}

}  // namespace kobble
