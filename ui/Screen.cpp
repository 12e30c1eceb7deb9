// SPDX-License-Identifier: GPL-3.0-or-later
// EraseCanvas and the splash.
#include "ui/Screen.h"

#include "ui/Catalogue.h"
#include "ui/Layout.h"

namespace kobble {
namespace {

constexpr int kTileColumns = 21;
constexpr int kTileRows = 11;

}  // namespace

void EraseCanvas(Canvas& canvas) {
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < kTileColumns; ++column)
            canvas.DrawIcon(Pictures::BlackSquare, CellSize * column, CellSize * row);
    }
}

// The splash's opaque picture covers the whole window: the window is cleared only when it is missing.
void DrawSplash(Canvas& canvas) {
    if (!canvas.StretchBitmap(Pictures::Splash, ClientArea, FullBitmapPart)) EraseCanvas(canvas);
}

}  // namespace kobble
