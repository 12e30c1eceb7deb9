// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a Versus game: the winner's or the tie's text in the winner's colour.
#include <array>

#include "ui/GameScreens.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

Rgb WinnerColour(const WinnerDecision& decision) {
    static constexpr std::array<Rgb, 4> kSeatColours{TextColour::Orange, TextColour::PureBlue, TextColour::Magenta,
                                                     TextColour::Green};
    if (decision.tie || decision.seat < 1 || decision.seat > kMaxSeats) return TextColour::White;
    return kSeatColours[decision.seat - 1];
}

}  // namespace

void DrawWinnerText(Canvas& canvas, const WinnerDecision& decision, bool shown) {
    // Blackened whole: descenders reach below the text's own black cell.
    canvas.FillRect(WinnerArea, TextColour::Black);
    canvas.DrawText(decision.text, WinnerArea, DisplayFont36, shown ? WinnerColour(decision) : TextColour::Black,
                    TextAlign::Center, TextColour::Black);
}

}  // namespace kobble
