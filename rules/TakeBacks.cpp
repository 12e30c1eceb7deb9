// Snapshots of the whole game: small (one board, one record, the seats), and exact by construction.
#include "rules/TakeBacks.h"

#include <utility>

namespace kobble {

Game Settled(Game game) {
    ClearSelection(game.board);
    game.state.selectedComboSize = 0;
    game.state.selectedComboColumns = 0;
    game.state.selectedColumn = 0;
    game.state.selectedRow = 0;
    return game;
}

void RememberMove(TakeBacks& takeBacks, const Game& before) {
    takeBacks.undo.push_back(Settled(before));
    takeBacks.redo.clear();
}

namespace {

// Moves the last game of `from` into `game`, and the game as it stands onto `to`.
bool Step(std::vector<Game>& from, std::vector<Game>& to, Game& game) {
    if (from.empty()) return false;
    to.push_back(Settled(game));
    game = std::move(from.back());
    from.pop_back();
    return true;
}

}  // namespace

bool UndoMove(TakeBacks& takeBacks, Game& game) {
    if (!Step(takeBacks.undo, takeBacks.redo, game)) return false;
    takeBacks.used = true;
    return true;
}

bool RedoMove(TakeBacks& takeBacks, Game& game) { return Step(takeBacks.redo, takeBacks.undo, game); }

}  // namespace kobble
