// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the options screen.
#include "ui/OptionsScreen.h"

#include <array>
#include <cstdint>

#include "ui/GameScreens.h"
#include "ui/Layout.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

// Paints the options screen one part at a time, keeping no state: the caller passes the choice,
// frame or step on each call. Words and colours come from kRows and positions from OptionRows,
// both indexed by the value of OptionRow. The title and the on/off words leave a gap where the
// letter O belongs, and separate calls fill it with a frame of a spinning piece.
constexpr FontSpec kTitleFont{60, 20, 550, false};
constexpr Piece kOrangePiece = Piece::Of(Colour::Orange);
constexpr Piece kWhitePiece = kOrangePiece.Selected();  // a selected piece spins white

struct RowLook {
    const char* label;
    const char* first;
    const char* second;
    Rgb colour;
    Piece piece;  // the spin frames of the O's; Empty for the speed row, which has none
};
// In OptionRow order.
constexpr std::array<RowLook, 4> kRows = {{
    {"Sound Effects", "  N", "  FF", TextColour::Orange, kOrangePiece},
    {"Animating Credits", "  N", "  FF", TextColour::Green, Piece::Of(Colour::Green)},
    {"Demo Mode Enabled", "  N", "  FF", TextColour::Purple, Piece::Of(Colour::Purple)},
    {"Animation Speed", "Fast", "Normal", TextColour::TextBlue, kEmpty},
}};

// The enum counts from 0 and operator[] checks no range, so a new OptionRow needs its entry at the
// same position both here and in OptionRows.
const RowLook& LookOf(OptionRow row) { return kRows[static_cast<std::size_t>(row)]; }
const OptionRowPlaces& PlacesOf(OptionRow row) { return OptionRows[static_cast<std::size_t>(row)]; }

void DrawChoice(Canvas& canvas, const char* text, Rect area, Rgb colour) {
    canvas.DrawText(text, area, DisplayFont36, colour, TextAlign::Left);
}

// A fade step's colour: from one end of the fade (s = 40) to the other (s = 0) in steps of 5.
Rgb Faded(int base, int perStep, int s) {
    // Red and green share one level and blue stays at 255, so the colour moves between white and
    // blue. With s from 0 to 40 the callers' values stay within 50 to 255, which fits the eight
    // bits.
    const auto level = static_cast<std::uint8_t>(base + perStep * s);
    return {level, level, 255};
}

}  // namespace

void DrawOptionsTitle(Canvas& canvas) {
    canvas.DrawText("  ptions", OptionsTitle, kTitleFont, TextColour::DeepOrange, TextAlign::Center);
}

void DrawOptionsTitlePiece(Canvas& canvas, int frame, PieceStyle style) {
    DrawSpinFrameAt(canvas, OptionsTitlePiece, kOrangePiece, frame, SpinDirection::Grow, style);
}

// The label keeps the row's colour whichever choice is made; the choice shows in the two words,
// which DrawOptionChoices can later redraw alone after a change.
void DrawOptionRow(Canvas& canvas, OptionRow row, bool firstChosen) {
    const RowLook& look = LookOf(row);
    canvas.DrawText(look.label, PlacesOf(row).label, DisplayFont36, look.colour, TextAlign::Right);
    DrawOptionChoices(canvas, row, firstChosen);
}

void DrawOptionChoices(Canvas& canvas, OptionRow row, bool firstChosen) {
    const RowLook& look = LookOf(row);
    const OptionRowPlaces& places = PlacesOf(row);
    DrawChoice(canvas, look.first, places.firstText, firstChosen ? TextColour::White : look.colour);
    DrawChoice(canvas, look.second, places.secondText, firstChosen ? look.colour : TextColour::White);
}

void DrawOptionPieces(Canvas& canvas, OptionRow row, bool firstChosen, int frame, PieceStyle style) {
    const Piece colour = LookOf(row).piece;
    // The speed row's words have no gap for an O, so it ends here and a caller may pass any row.
    if (colour.IsEmpty()) return;
    const OptionRowPlaces& places = PlacesOf(row);
    DrawSpinFrameAt(canvas, places.firstPiece, firstChosen ? kWhitePiece : colour, frame, SpinDirection::Grow, style);
    DrawSpinFrameAt(canvas, places.secondPiece, firstChosen ? colour : kWhitePiece, frame, SpinDirection::Grow, style);
}

void DrawSpeedFadeStep(Canvas& canvas, bool toFast, int step) {
    // Step 1 gives s = 40, with the chosen word at level 55 and the other at 250; step 41 gives s
    // = 0, with 255 and 50. A step of 42 would give s = -1 and a level of 260, which wraps to 4,
    // so steps must not run past SpeedFadeSteps.
    const int s = SpeedFadeSteps - step;  // 40 down to 0
    const Rgb chosen = Faded(255, -5, s);  // towards white
    const Rgb other = Faded(50, 5, s);     // towards TextBlue
    const OptionRowPlaces& places = PlacesOf(OptionRow::Speed);
    const RowLook& look = LookOf(OptionRow::Speed);
    // The same two colours serve both directions; toFast just decides which word takes which.
    DrawChoice(canvas, look.first, places.firstText, toFast ? chosen : other);
    DrawChoice(canvas, look.second, places.secondText, toFast ? other : chosen);
}

void DrawOptionsButtons(Canvas& canvas, OptionsScreenButton lit) {
    // With black behind the text, a button can be drawn again in its other colour straight over
    // the old one.
    canvas.DrawText("View Shortcut Keys", ViewShortcutKeysButton, DisplayFont36,
                    lit == OptionsScreenButton::ShortcutKeys ? TextColour::White : TextColour::Yellow, TextAlign::Right,
                    TextColour::Black);
    canvas.DrawText("Return to the Main Menu", OptionsReturnButton, DisplayFont36,
                    lit == OptionsScreenButton::ReturnToMenu ? TextColour::White : TextColour::Orange, TextAlign::Center,
                    TextColour::Black);
}

}  // namespace kobble
