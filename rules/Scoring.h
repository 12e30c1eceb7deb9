// SPDX-License-Identifier: GPL-3.0-or-later
// Combo values, Column Bonus, per-mode scoring of a move and the no-Singles doubling.
#pragma once

#include "rules/GameState.h"
#include "rules/Seats.h"

namespace kobble {

// 4 x (1 + 2 x (2 + 3 + ... + (n - 1))): 4 for 2 (and for 1, where the sum is empty),
// 20 for 3, 44 for 4; equal to 4 x (n x n - n - 1) from n = 2 on.
int ComboValue(int n);
// 25 x (1 + 2 + ... + k); 0 for k = 0.
int ColumnBonus(int k);

// Each runs before the Combo is removed, with n = selectedComboSize and
// k = selectedComboColumns. The Column Bonus reaches GameState::score through the move
// sequence's column closing, not here.
void ScorePracticeMove(GameState& game);
void ScoreLevelMove(GameState& game);
// The seat's score takes the value (doubled for its own colour, Singles -200 own, -100
// other) and the Column Bonus.
void ScoreSeatMove(const GameState& game, Seats& seats, Seat seat, Colour colour);

// Practice: score doubles when the game had no Single.
void ApplyPracticeNoSinglesBonus(GameState& game);
// Level: with no Single in the level the level's points count twice in both totals; score
// becomes overallScore.
void ApplyLevelNoSinglesBonus(GameState& game);

}  // namespace kobble
