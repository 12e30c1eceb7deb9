// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a Versus game: the winner's or the tie's text in the winner's colour.
#include <array>

#include "ui/GameScreens.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

Rgb WinnerColour(const WinnerDecision& decision) {
    static constexpr SeatArray<Rgb> kSeatColours{{TextColour::Orange, TextColour::PureBlue, TextColour::Magenta,
                                                  TextColour::Green}};
    if (decision.tie) return TextColour::White;
    return kSeatColours[decision.seat];
}

}  // namespace

void DrawWinnerText(Canvas& canvas, const WinnerDecision& decision, bool shown) {
    // Blackened whole: descenders reach below the text's own black cell.
    canvas.FillRect(WinnerArea, TextColour::Black);
    canvas.DrawText(decision.text, WinnerArea, DisplayFont36, shown ? WinnerColour(decision) : TextColour::Black,
                    TextAlign::Center, TextColour::Black);
}

}  // namespace kobble
