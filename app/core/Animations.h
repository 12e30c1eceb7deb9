// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's animations paced on the game's clock: dealing, selections, the player-types computer
// piece and the Versus winner's flashing text. The frames are ui/'s; the pauses and sounds are here.
#pragma once

#include <memory>

#include "app/core/AppState.h"
#include "app/core/Sequence.h"
#include "rules/Board.h"
#include "rules/Seats.h"
#include "ui/GameScreens.h"
#include "ui/PieceStyle.h"

namespace kobble {

struct App;

// The session's board, with the dealing animation when a fresh deal asked for it (and that asked no
// more).
void ShowBoard(App& app, GameSession& session);
// Grows the selected Combo (the game's cells holding value) white, or back to its colour; the pause
// of each step reads the game's selection size.
Sequence AnimateSelection(App& app, std::shared_ptr<const Game> game, Piece value, SelectionDirection direction);
// The pause after each selection step: 1 ms when fast or above 30 pieces, else 5 - size / 10.
int SelectionPauseMs(int size, bool fastAnimation);
// The white piece grows again on the monitor of a seat that has just become a computer; seats 3
// and 4 together when one click made both computers (second = 0 for one seat).
Sequence AnimateComputerPiece(App& app, Seat seat, std::optional<Seat> secondSeat = std::nullopt);
// The winner's or the tie's text flashing, with its sound.
Sequence ShowWinner(App& app, WinnerDecision decision);
// The window's cursor becomes cursorId (a catalogue cursor) and is shown at once.
void SetWindowCursor(App& app, CursorId cursor);
// The window's current cursor shown again (on pointer and button events).
void ShowCurrentCursor(App& app);
// A pointer move on a screen that only shows the current cursor again.
void ShowCurrentCursorAt(App& app, Point p);
// The seat to move keeps its pointer through the longest animation.
void KeepSeatCursor(App& app);
// The pieces' look: spirals, or the colour-blind shapes.
PieceStyle PieceStyleOf(const App& app);

// A screen's opening animation played with its pauses, or every frame drawn at once (a redraw for
// the shapes option, which should show at once).
enum class Opening { Played, AtOnce };

}  // namespace kobble
