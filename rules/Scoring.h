// SPDX-License-Identifier: GPL-3.0-or-later
// Combo values, Column Bonus, per-mode scoring of a move and the no-Singles doubling.
#pragma once

#include "rules/GameState.h"
#include "rules/Seats.h"

namespace kobble {

// 4 x (1 + 2 x (2 + 3 + ... + (n - 1))): 4 for 2 (and for 1, where the sum is empty),
// 20 for 3, 44 for 4; equal to 4 x (n x n - n - 1) from n = 2 on.
constexpr int ComboValue(int n) { return n >= 2 ? 4 * (n * n - n - 1) : 4; }
// 25 x (1 + 2 + ... + k); 0 for k = 0.
constexpr int ColumnBonus(int k) { return 25 * k * (k + 1) / 2; }

// What a Single costs.
inline constexpr int kSinglePoints = -100;

// The points of removing `size` pieces, before any Column Bonus or own-colour doubling: the Combo
// value, or the Single's penalty.
constexpr int MovePoints(int size) { return size == 1 ? kSinglePoints : ComboValue(size); }

// A seat's points for a move's value: doubled when the seat plays its own colour.
constexpr int SeatPoints(int points, bool ownColour) { return ownColour ? 2 * points : points; }

// The score at the end of a Practice game or a level that scored `points` with `singles` Singles:
// doubled when there was none.
constexpr int FinalScore(int points, int singles) { return singles == 0 ? 2 * points : points; }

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
