// SPDX-License-Identifier: GPL-3.0-or-later
// The record of the one game in progress: score, selection, Level Mode goals and statistics, turn.
#pragma once

#include <optional>

#include "rules/Cell.h"
#include "rules/Colour.h"
#include "rules/Seat.h"

namespace kobble {

// The five goals of a Level Mode level.
struct LevelGoals {
    int singlesAllowed = 0;  // met when levelSingles <= singlesAllowed
    int biggestCombo = 0;    // met when levelBiggestCombo >= biggestCombo
    int bigColumnBonus = 0;  // met when levelBiggestColumnBonus >= bigColumnBonus (columns, not points)
    int combosAllowed = 0;   // met when levelCombos <= combosAllowed
    int scoreGoal = 0;       // met when levelScore >= scoreGoal
    bool operator==(const LevelGoals&) const = default;
};

// The ten Level Mode statistics: the current level's five and the whole game's five.
struct LevelStatistics {
    int levelScore = 0;               // Column Bonus included
    int levelSingles = 0;
    int levelCombos = 0;              // every move, Singles included ("Total Combos")
    int levelBiggestCombo = 0;        // Singles do not count
    int levelBiggestColumnBonus = 0;  // most columns emptied by one move
    int overallScore = 0;
    int overallSingles = 0;
    int overallCombos = 0;
    int overallBiggestCombo = 0;
    int overallBiggestColumnBonus = 0;
    bool operator==(const LevelStatistics&) const = default;
};

struct GameState {
    int score = 0;         // single-player score; in the multi-player modes a scratch copy of the mover's
    int singlesCount = 0;  // Singles of the whole game (Practice and Level Mode)

    // The current selection: the clicked cell and what executing it would do.
    Cell selectedCell;
    int selectedComboSize = 0;     // 0 when nothing is selected
    int selectedComboColumns = 0;  // columns executing it would empty

    std::optional<Colour> lastComboColor;  // of the last executed Combo (multi-player modes)
    int columnCount = 10;    // non-empty columns, kept by the move sequence

    int level = 1;
    LevelGoals goals;
    LevelStatistics stats;

    std::optional<Seat> currentSeat;  // seat to move; none outside the multi-player modes
    bool versusGameOver = false;  // the Versus game ended with colours gone or after a computer's move

    bool operator==(const GameState&) const = default;
};

}  // namespace kobble
