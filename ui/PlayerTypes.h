// The Versus set-up screen "Choose the player types": seat pictures, buttons, the computer piece.
#pragma once

namespace kobble {

struct App;

// Rebuilds the seat names and draws the whole screen; fresh (opened from the main menu) first
// gives every computer seat a new strategy. Sets ScreenState PlayerTypes.
void DrawPlayerTypes(App& app, bool fresh);

// "Start Game" and "Main Menu", the one named by playerTypesHover in white.
void DrawPlayerTypesButtons(App& app);

// The white piece grows again on the monitor of a seat that has just become a computer; seats 3
// and 4 together when one click made both computers (second = 0 for one seat).
void AnimateComputerPiece(App& app, int seat, int secondSeat = 0);

}  // namespace kobble
