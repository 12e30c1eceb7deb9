// SPDX-License-Identifier: GPL-3.0-or-later
// Positions rebuilt from the deal: the rules give the same game whenever the same moves are played.
#include "rules/TakeBacks.h"

#include "rules/MoveView.h"

namespace kobble {
namespace {

// The game after the first `count` moves, played silently from the deal.
Game PlayedUpTo(const TakeBacks& takeBacks, std::size_t count, const MoveContext& context) {
    Game game = takeBacks.dealt;
    NullMoveView silent;
    for (std::size_t i = 0; i < count; ++i) {
        SelectAt(game, takeBacks.moves[i].cell);
        ExecuteMove(game, context, silent);
    }
    return Settled(game);
}

}  // namespace

Game Settled(Game game) {
    ClearSelection(game.board);
    game.state.selectedComboSize = 0;
    game.state.selectedComboColumns = 0;
    game.state.selectedCell = {};
    return game;
}

TakeBacks StartTakeBacks(const Game& dealt) {
    TakeBacks takeBacks;
    takeBacks.dealt = Settled(dealt);
    return takeBacks;
}

void RememberMove(TakeBacks& takeBacks, const MoveRecord& move) {
    takeBacks.moves.resize(takeBacks.played);
    takeBacks.moves.push_back(move);
    takeBacks.played = takeBacks.moves.size();
}

bool UndoMove(TakeBacks& takeBacks, Game& game, const MoveContext& context) {
    if (takeBacks.played == 0) return false;
    --takeBacks.played;
    game = PlayedUpTo(takeBacks, takeBacks.played, context);
    takeBacks.used = true;
    return true;
}

bool RedoMove(TakeBacks& takeBacks, Game& game, const MoveContext& context) {
    if (takeBacks.played == takeBacks.moves.size()) return false;
    ++takeBacks.played;
    game = PlayedUpTo(takeBacks, takeBacks.played, context);
    return true;
}

}  // namespace kobble
