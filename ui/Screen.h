// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-screen drawing shared by every screen change.
#pragma once

#include "platform/Canvas.h"

namespace kobble {

// Paints the whole client area black with the black square icon in a 21 x 11 grid at 32-pixel pitch.
void EraseCanvas(Canvas& canvas);

// The splash picture over the whole client area.
void DrawSplash(Canvas& canvas);

}  // namespace kobble
