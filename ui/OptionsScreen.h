// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen: its title, the four rows of choices with their spinning O's, the fading speed
// words and its two buttons. Each function draws one part; app/ paces the frames.
#pragma once

#include "platform/Canvas.h"
#include "ui/PieceStyle.h"

namespace kobble {

// In screen order, top to bottom.
enum class OptionRow { Sound, Credits, Demo, Speed };
// The options screen's hover memory: 1 "Return to the Main Menu", 2 "View Shortcut Keys".
enum class OptionsScreenButton { None, ReturnToMenu, ShortcutKeys };

inline constexpr int OptionsTitleFrames = 43;    // the title's O grows from nothing to full
inline constexpr int OptionPieceFrames = 43;     // the O's of the rows as the screen opens
inline constexpr int OptionToggleFrames = 52;    // the O's of a changed row; the last nine draw nothing
inline constexpr int SpeedFadeSteps = 41;        // "Fast" and "Normal" trading colours

// "  ptions", the O left for the piece; then frame 1..OptionsTitleFrames of that piece.
void DrawOptionsTitle(Canvas& canvas);
void DrawOptionsTitlePiece(Canvas& canvas, int frame, PieceStyle style);

// A row's label and choice words; firstChosen: on, animating, Fast.
void DrawOptionRow(Canvas& canvas, OptionRow row, bool firstChosen);
// The row's two choice words alone, over what is there: the chosen one white.
void DrawOptionChoices(Canvas& canvas, OptionRow row, bool firstChosen);
// Frame 1..OptionToggleFrames of the O's of "  N" and "  FF" growing, the chosen one white.
void DrawOptionPieces(Canvas& canvas, OptionRow row, bool firstChosen, int frame, PieceStyle style);
// Step 1..SpeedFadeSteps of the speed words fading towards the choice of Fast (toFast) or Normal.
void DrawSpeedFadeStep(Canvas& canvas, bool toFast, int step);

// "View Shortcut Keys" and "Return to the Main Menu" on black, the lit one white.
void DrawOptionsButtons(Canvas& canvas, OptionsScreenButton lit);

}  // namespace kobble
