// SPDX-License-Identifier: GPL-3.0-or-later
// The attract mode's demo screen around the board: the demo's title, its captions and the blinking
// line that tells how to leave.
#pragma once

#include <string>

#include "computer/Demo.h"
#include "platform/Canvas.h"

namespace kobble {

// The title of a demo beside the board.
void DrawDemoTitle(Canvas& canvas, AttractItem item);
// A caption in its colour, or (shown false) the same text again in black, which takes it away.
void DrawDemoCaption(Canvas& canvas, const std::string& text, Colour colour, bool shown);
// "Press the Escape Key to Return to the Main Menu" in red, or in black for its off beat.
void DrawEscapeLine(Canvas& canvas, bool shown);

}  // namespace kobble
