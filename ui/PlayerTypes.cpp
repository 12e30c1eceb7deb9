// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the player-types screen and the frames of its computer-piece animation.
#include "ui/PlayerTypes.h"

#include <array>

#include "ui/Catalogue.h"
#include "ui/GameScreens.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

// Paints the Versus set-up screen from the seats as they are and keeps nothing between calls. Each
// seat's state shows as what is white: the human figure, the piece on the computer's monitor, or
// the not-playing circle. DrawPlayerTypes paints everything, while the buttons and the monitor
// piece can also be redrawn alone through their own functions.
constexpr FontSpec kTitleFont{60, 20, 550, false};
// The growing piece has reached its full size at this frame, so a monitor at rest is drawn with
// it.
constexpr int kFullPieceFrame = 43;

struct SeatLabel {
    const char* text;
    Rgb colour;
};
constexpr SeatArray<SeatLabel> kLabels = {{{
    {"Player 1: ", TextColour::Orange},
    {"Player 2: ", TextColour::PureBlue},
    {"Player 3: ", TextColour::Purple},
    {"Player 4: ", TextColour::Green},
}}};

// Seat numbers count from 1: with playerCount 3, seats 1 to 3 are in the game and seat 4 is out.
bool InGame(const Seats& seats, Seat seat) { return seat.Number() <= seats.playerCount; }

// A computer's piece is white: a selected piece spins white, and the seat's own shape stays on it.
Piece WhitePieceOf(Seat seat) { return Piece::Of(SeatColour(seat)).Selected(); }

// The kind alone is not enough, because a seat beyond playerCount still has one; without the
// InGame test a computer that is not playing would show as chosen.
Piece MonitorPiece(const Seats& seats, Seat seat) {
    return seats[seat].kind.IsComputer() && InGame(seats, seat) ? WhitePieceOf(seat) : Piece::Of(SeatColour(seat));
}

void DrawSeat(Canvas& canvas, const Seats& seats, Seat seat, PieceStyle style) {
    const SeatPlaces& places = PlayerTypesSeats[seat];
    const SeatLabel& label = kLabels[seat];
    canvas.DrawText(label.text, places.label, DisplayFont36, label.colour, TextAlign::Left, TextColour::Black);
    // The same InGame test as in MonitorPiece, so a seat that is out has neither its human figure
    // nor its piece in white.
    const bool human = seats[seat].kind.IsHuman() && InGame(seats, seat);
    const auto& figures = human ? Pictures::HumanFiguresWhite : Pictures::HumanFigures;
    canvas.DrawBitmap(figures[seat.Index()], places.human.x, places.human.y);
    canvas.DrawBitmap(Pictures::Computers[seat.Index()], places.computer.x, places.computer.y);
    DrawSpinFrameAt(canvas, places.monitor, MonitorPiece(seats, seat), kFullPieceFrame, SpinDirection::Grow, style);
    // Seats 1 and 2 have no not-playing circle.
    if (seat > kSeat2) {
        // The reverse of the other pictures: white here means that the seat is out.
        const auto& circles = InGame(seats, seat) ? Pictures::NotPlaying : Pictures::NotPlayingWhite;
        // The circle pictures start at seat 3, so seat 3 takes entry 0 and seat 4 entry 1.
        canvas.DrawBitmap(circles[seat.Index() - kSeat3.Index()], places.notPlaying.x, places.notPlaying.y);
    }
}

void DrawButton(Canvas& canvas, const char* text, Rect area, bool lit) {
    canvas.DrawText(text, area, DisplayFont36, lit ? TextColour::White : TextColour::Green, TextAlign::Center,
                    TextColour::Black);
}

}  // namespace

void DrawPlayerTypes(Canvas& canvas, const Seats& seats, PlayerTypesButton lit, PieceStyle style) {
    canvas.DrawText("Choose the player types", PlayerTypesTitle, kTitleFont, TextColour::Green, TextAlign::Center,
                    TextColour::Black);
    DrawPlayerTypesButtons(canvas, lit);
    for (Seat seat : AllSeats()) DrawSeat(canvas, seats, seat, style);
}

void DrawPlayerTypesButtons(Canvas& canvas, PlayerTypesButton lit) {
    DrawButton(canvas, "Start Game", StartGameButton, lit == PlayerTypesButton::StartGame);
    DrawButton(canvas, "Main Menu", PlayerTypesMenuButton, lit == PlayerTypesButton::MainMenu);
}

void DrawComputerPieceFrame(Canvas& canvas, Seat seat, int frame, PieceStyle style) {
    // Frame 0 is drawn as the end of shrinking, which clears the monitor; the frames from 1 on
    // then grow the piece over it.
    const SpinDirection direction = frame == 0 ? SpinDirection::Shrink : SpinDirection::Grow;
    // The piece is white whatever the seat's kind, as no Seats are passed in; the caller decides
    // when a seat has become a computer.
    DrawSpinFrameAt(canvas, PlayerTypesSeats[seat].monitor, WhitePieceOf(seat), frame, direction, style);
}

}  // namespace kobble
