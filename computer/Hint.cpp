// SPDX-License-Identifier: GPL-3.0-or-later
// The hint command's choice and glide.
#include "computer/Hint.h"

namespace kobble {

Cell ShowHint(Game& game, MoveView& view) {
    DropSelection(game.board, view);
    const Cell cell = ChooseMove(game.board, game.seats, kSeat1, Strategy::Greedy);
    view.GlidePointer(cell, kHintPointer);
    return cell;
}

}  // namespace kobble
