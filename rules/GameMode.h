// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of game: Level Mode, Practice Mode, Versus Mode and the Email Challenge.
#pragma once

namespace kobble {

enum class GameMode { Level, Practice, Versus, Email };

// Versus and the Email Challenge score each move to its mover's seat; Level and Practice score the
// one player's game.
constexpr bool ScoresBySeats(GameMode mode) { return mode == GameMode::Versus || mode == GameMode::Email; }

}  // namespace kobble
