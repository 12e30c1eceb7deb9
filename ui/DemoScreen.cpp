// SPDX-License-Identifier: GPL-3.0-or-later
// The demo screen's texts: title, captions and the Escape line.
#include "ui/DemoScreen.h"

#include "ui/CaptionColours.h"
#include "ui/Layout.h"
#include "ui/TextColours.h"

namespace kobble {

// Draws the demo's title, its captions and the line about the Escape key, each wrapped and centred
// in its own area. Captions and the Escape line disappear by being drawn again in black, while the
// title has no such form.
void DrawDemoTitle(Canvas& canvas, AttractItem item) {
    const Rgb colour = item == AttractItem::VersusModeDemo ? TextColour::Green : TextColour::Red;
    canvas.DrawText(DemoTitle(item), DemoTitleArea(item), DisplayFont36, colour, TextAlign::WrapCenter);
}

// To take a caption away the caller must pass the very text that is on the screen, since only its
// letters are painted over.
void DrawDemoCaption(Canvas& canvas, const std::string& text, Colour colour, bool shown) {
    canvas.DrawText(text, DemoCaptionArea, DisplayFont30, shown ? CaptionRgb(colour) : TextColour::Black,
                    TextAlign::WrapCenter, TextColour::Black);
}

void DrawEscapeLine(Canvas& canvas, bool shown) {
    canvas.DrawText("Press the Escape Key to Return to the Main Menu", EscapeLineArea, DisplayFont36,
                    shown ? TextColour::Red : TextColour::Black, TextAlign::WrapCenter, TextColour::Black);
}

}  // namespace kobble
