// The end of a Versus game: the winner's or the tie's text, flashing, with its sound.
#include <array>

#include "app/App.h"
#include "ui/GameScreens.h"
#include "ui/Screen.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

constexpr Rect kWinnerArea{2, 175, 385, 225};
constexpr int kFlashes = 6;
constexpr int kFlashPauseMs = 150;

Rgb WinnerColour(const WinnerDecision& decision) {
    static constexpr std::array<Rgb, 4> kSeatColours{TextColour::Orange, TextColour::PureBlue, TextColour::Magenta,
                                                     TextColour::Green};
    if (decision.tie || decision.seat < 1 || decision.seat > kMaxSeats) return TextColour::White;
    return kSeatColours[decision.seat - 1];
}

}  // namespace

void ShowWinner(App& app, const WinnerDecision& decision) {
    if (!decision.tie && !decision.sound.empty()) PlayEffect(app, decision.sound);
    const Rgb colour = WinnerColour(decision);
    Canvas& canvas = app.platform.Screen();
    auto draw = [&](Rgb c) {
        // Blackened whole: descenders reach below the text's own black cell.
        canvas.FillRect(kWinnerArea, TextColour::Black);
        canvas.DrawText(decision.text, kWinnerArea, DisplayFont36, c, TextAlign::Center, TextColour::Black);
    };
    draw(colour);
    for (int i = 1; i <= kFlashes; ++i) {
        app.platform.Sleep(kFlashPauseMs);
        draw(i % 2 == 1 ? TextColour::Black : colour);
    }
}

}  // namespace kobble
