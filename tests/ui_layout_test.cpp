// SPDX-License-Identifier: GPL-3.0-or-later
// The board's point-to-cell mapping that clicks and drawing share.
#include <gtest/gtest.h>

#include "PieceNames.h"
#include "ui/Layout.h"

namespace kobble {
namespace {

// Points map to cells by a fixed pitch, with x giving the column and y the row in the same way.
TEST(CellAt, GuttersBelongToTheCellOnTheirLeftAndPointsOffTheGridReadTheBorder) {
    struct Case {
        int pixel;
        int index;
    };
    // Cell 1 starts at pixel 2 and the next at 36, a pitch of 34, so 35 still reads 1. Pixels 342
    // to 375 read border index 11, while -40, 376 and 1000 read border index 0.
    const Case cases[] = {{0, 0},    {1, 0},     {2, 1},     {35, 1},  {36, 2},    {339, 10},
                          {341, 10}, {342, 11},  {375, 11},  {376, 0}, {-40, 0},   {1000, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(CellAt({c.pixel, 100}).column, c.index) << c.pixel;
        EXPECT_EQ(CellAt({100, c.pixel}).row, c.index) << c.pixel;
    }
}

TEST(CellAt, FindsEveryCellAtItsPictureAndItsCentre) {
    for (int column = 1; column <= 10; ++column) {
        for (int row = 1; row <= 10; ++row) {
            const Cell cell{column, row};
            EXPECT_EQ(CellAt(CellCorner({column, row})), cell);
            EXPECT_EQ(CellAt(CellCentre({column, row})), cell);
            const Point corner = CellCorner({column, row});
            // The last pixel inside the picture, CellSize - 1 from its corner on both axes.
            EXPECT_EQ(CellAt({corner.x + CellSize - 1, corner.y + CellSize - 1}), cell);
        }
    }
}

}  // namespace
}  // namespace kobble
