// SPDX-License-Identifier: GPL-3.0-or-later
// Logical client-pixel geometry shared by the game and the platform layer.
#pragma once

#include <cstdint>

namespace kobble {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

// (left, top)-(right, bottom), right and bottom exclusive.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(Point p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

// The window's client area in logical pixels.
inline constexpr int ClientWidth = 598;
inline constexpr int ClientHeight = 348;

// The point of a cursor picture (32 x 32) that the pointer's position names.
inline constexpr Point CursorHotSpot{6, 7};

}  // namespace kobble
