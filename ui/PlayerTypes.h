// SPDX-License-Identifier: GPL-3.0-or-later
// The Versus set-up screen "Choose the player types": seat pictures, buttons, the computer piece.
#pragma once

#include "platform/Canvas.h"
#include "rules/Seats.h"
#include "ui/PieceStyle.h"

namespace kobble {

enum class PlayerTypesButton { None, StartGame, MainMenu };

// The whole screen for the seats as they are.
void DrawPlayerTypes(Canvas& canvas, const Seats& seats, PlayerTypesButton lit,
                     PieceStyle style = PieceStyle::Spirals);

// "Start Game" and "Main Menu", the one under the pointer white.
void DrawPlayerTypesButtons(Canvas& canvas, PlayerTypesButton lit);

// Frame 0..52 of the white piece growing again on a seat's monitor (frame 0 blackens it first).
inline constexpr int ComputerPieceFrames = 52;
void DrawComputerPieceFrame(Canvas& canvas, Seat seat, int frame, PieceStyle style = PieceStyle::Spirals);

}  // namespace kobble
