// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring of moves in Practice, Level and the multi-player modes.
#include "rules/Scoring.h"

#include <algorithm>

namespace kobble {

namespace {

constexpr int kSinglePenalty = 100;

}  // namespace

int ComboValue(int n) { return n >= 2 ? 4 * (n * n - n - 1) : 4; }

int ColumnBonus(int k) { return 25 * k * (k + 1) / 2; }

void ScorePracticeMove(GameState& game) {
    if (game.selectedComboSize == 1) {
        game.score -= kSinglePenalty;
        game.singlesCount += 1;
    } else {
        game.score += ComboValue(game.selectedComboSize);
    }
}

void ScoreLevelMove(GameState& game) {
    LevelStatistics& s = game.stats;
    const int n = game.selectedComboSize;
    const int k = game.selectedComboColumns;
    const int points = n == 1 ? -kSinglePenalty : ComboValue(n);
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
        s.levelScore += ColumnBonus(k);
        s.overallScore += ColumnBonus(k);
        s.levelBiggestColumnBonus = std::max(s.levelBiggestColumnBonus, k);
        s.overallBiggestColumnBonus = std::max(s.overallBiggestColumnBonus, s.levelBiggestColumnBonus);
    }
}

void ScoreSeatMove(const GameState& game, Seats& seats, Seat seat, Colour colour) {
    const bool own = colour == SeatColour(seat);
    const int n = game.selectedComboSize;
    const int points = n == 1 ? -kSinglePenalty : ComboValue(n);
    seats[seat].score += (own ? 2 * points : points) + ColumnBonus(game.selectedComboColumns);
}

void ApplyPracticeNoSinglesBonus(GameState& game) {
    if (game.singlesCount == 0) game.score *= 2;
}

void ApplyLevelNoSinglesBonus(GameState& game) {
    LevelStatistics& s = game.stats;
    if (s.levelSingles == 0) {
        s.overallScore += s.levelScore;
        s.levelScore *= 2;
    }
    game.score = s.overallScore;
}

}  // namespace kobble
