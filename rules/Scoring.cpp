// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring of moves in Practice, Level and the multi-player modes.
#include "rules/Scoring.h"

#include <algorithm>

namespace kobble {

// Turns the size and column count stored by the selection into points for the single player or a
// seat, and doubles a total at the end when no Single was played. Singles are counted as moves are
// scored because the end bonuses depend on that count.
void ScorePracticeMove(GameState& game) {
    game.score += MovePoints(game.selectedComboSize);
    if (game.selectedComboSize == 1) game.singlesCount += 1;
}

void ScoreLevelMove(GameState& game) {
    LevelStatistics& s = game.stats;
    const int n = game.selectedComboSize;
    const int k = game.selectedComboColumns;
    const int points = MovePoints(n);
    if (n == 1) {
        game.singlesCount += 1;
        s.levelSingles += 1;
        s.overallSingles += 1;
    } else {
        s.levelBiggestCombo = std::max(s.levelBiggestCombo, n);
        s.overallBiggestCombo = std::max(s.overallBiggestCombo, s.levelBiggestCombo);
    }
    s.levelCombos += 1;
    s.overallCombos += 1;
    game.score += points;
    s.levelScore += points;
    s.overallScore += points;
    if (k > 0) {
        // A Combo of 3 that empties one column adds 20 + 25 = 45 to both statistics totals, while
        // score has received only the 20 so far.
        s.levelScore += ColumnBonus(k);
        s.overallScore += ColumnBonus(k);
        s.levelBiggestColumnBonus = std::max(s.levelBiggestColumnBonus, k);
        s.overallBiggestColumnBonus = std::max(s.overallBiggestColumnBonus, s.levelBiggestColumnBonus);
    }
}

void ScoreSeatMove(const GameState& game, Seats& seats, Seat seat, Colour colour) {
    const bool own = colour == SeatColour(seat);
    // The bonus stays outside the doubling: four pieces of the seat's own colour emptying one
    // column give 2 x 44 + 25 = 113.
    seats[seat].score += SeatPoints(MovePoints(game.selectedComboSize), own) + ColumnBonus(game.selectedComboColumns);
}

void ApplyPracticeNoSinglesBonus(GameState& game) {
    game.score = FinalScore(game.score, game.singlesCount);
}

void ApplyLevelNoSinglesBonus(GameState& game) {
    LevelStatistics& s = game.stats;
    const int final = FinalScore(s.levelScore, s.levelSingles);
    // Adds only the gain, so earlier levels are not doubled: 1200 in the level and 5000 overall
    // become 2400 and 6200. After a Single the gain is 0.
    s.overallScore += final - s.levelScore;
    s.levelScore = final;
    game.score = s.overallScore;
}

}  // namespace kobble
