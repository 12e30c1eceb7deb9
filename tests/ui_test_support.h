// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the game-screen drawing tests: an app on the test platform and pixel comparisons.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "AppFixture.h"
#include "platform/Canvas.h"
#include "PieceNames.h"
#include "rules/Board.h"

namespace kobble::testing {

inline bool IsBlack(Rgb c) { return c == Rgb{0, 0, 0}; }

// Every logical pixel of the area is black.
inline bool AllBlack(const Canvas& canvas, Rect area) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (!IsBlack(canvas.LogicalPixel(x, y))) return false;
    return true;
}

inline bool AnyLit(const Canvas& canvas, Rect area) { return !AllBlack(canvas, area); }

// The first pixel (as "x,y") where two canvases differ inside the area, or "" when they agree.
inline std::string FirstDifference(const Canvas& a, const Canvas& b, Rect area) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (!(a.LogicalPixel(x, y) == b.LogicalPixel(x, y))) return std::to_string(x) + "," + std::to_string(y);
    return "";
}

// The area of cell (column, row)'s picture.
inline Rect CellArea(int column, int row) {
    return {34 * column - 32, 34 * row - 32, 34 * column, 34 * row};
}

// Board rows from the top, each a string of ten digits 0..9 (column 1 first).
inline Board BoardFromRows(const std::array<const char*, 10>& rows) {
    Board board;
    for (int row = 1; row <= 10; ++row)
        for (int column = 1; column <= 10; ++column) board[column][row] = DigitPiece(rows[row - 1][column - 1] - '0');
    return board;
}

// An app on the test platform, and a second canvas with the same pictures to draw what is expected.
class GameScreenTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        reference = std::make_unique<Canvas>(Scale(), KOBBLE_TEST_RESOURCES);
    }
    Canvas& Screen() { return platform->WindowCanvas(); }

    std::unique_ptr<Canvas> reference;
};

}  // namespace kobble::testing
