// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing, sound and pacing steps a move asks for; the screen implements them, tests record them.
#pragma once

#include <optional>

#include "rules/Board.h"
#include "rules/MoveRecord.h"
#include "rules/Seat.h"
#include "rules/SoundEffect.h"

namespace kobble {

// What a gliding pointer shows: the standard arrow, a seat's cursor, or the hint's.
enum class PointerKind { Arrow, Seat, Hint };
struct Pointer {
    PointerKind kind = PointerKind::Arrow;
    Seat seat = kSeat1;  // for PointerKind::Seat
};
constexpr Pointer SeatPointer(Seat seat) { return {PointerKind::Seat, seat}; }

// Every method defaults to doing nothing, so NullMoveView runs the rules silently (look-ahead,
// quiet computer moves, replays without animation). Nothing here may change the board or
// the game: the rules give the same results whatever the view does.
class MoveView {
public:
    virtual ~MoveView() = default;

    // The pointer glides to the centre of a cell, showing `pointer`.
    virtual void GlidePointer(Cell /*cell*/, Pointer /*pointer*/) {}
    // The selected Combo (the selected pieces) is drawn selected (grow) or back as unselected.
    virtual void ShowSelection(const Board& /*board*/, bool /*selected*/) {}
    // A sound effect; the player's SoundOn option is the implementation's to check.
    virtual void PlaySound(SoundEffect /*effect*/) {}
    // One frame of the removal animation: every cell holding the selected piece is drawn as spin
    // frame `frame` of its colour.
    virtual void DrawRemovalFrame(const Board& /*board*/, Piece /*selected*/, int /*frame*/) {}
    virtual void Pause(int /*ms*/) {}
    // The board after a change (removal, column closing, emptied rows).
    virtual void DrawBoard(const Board& /*board*/) {}
    // The mode's score display: the score panel (and goals box), or the seats' score list.
    virtual void DrawScores() {}
    // After every executed move, with what it did (recorders: the e-mail history, kobble-tool).
    virtual void MoveExecuted(const MoveRecord& /*move*/, int /*size*/, int /*columns*/) {}
    // Versus: the pointer takes the colour of the seat to move (none: the arrow, game over).
    virtual void ShowSeatToMove(std::optional<Seat> /*seat*/) {}
};

class NullMoveView final : public MoveView {};

}  // namespace kobble
