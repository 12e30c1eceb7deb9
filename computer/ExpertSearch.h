// SPDX-License-Identifier: GPL-3.0-or-later
// The expert hint's search: the best sequence of moves it can find that clears the board.
//
// In Practice Mode a line is worth its score: what the game has scored so far plus the line's Combo
// values, the Singles' penalties and the Column Bonuses, the total doubled when the game ends without a
// Single. In Level Mode a line is worth first the number of the level's goals it meets, then the
// level's score.
//
// First a beam search: at each depth the few hundred positions with the most points so far plus
// half of what each colour would earn as one Combo (doubled while no Single has been played) go
// on, each board once. Then restarted nested Monte-Carlo searches of level 2 over whole games,
// each seeded with the run's best line so far; after one finds nothing better, the next ones
// search only ever shorter tails of that line, and when a few rounds of those find nothing better
// a new run starts from the beam's line (the best line of all runs wins). A position that cannot
// beat the best line even were each colour's pieces one Combo is not searched. A trial game
// plays random Combos of two or more, leaving alone the colour that is most common when it begins
// (letting that colour's groups grow together), and plays Singles only when nothing else is left. A board of 20 pieces or fewer is
// solved exactly at once. The search seeds its own random generator (from the board, or from the
// caller) and stops when its budget says so: bounded by a number of trial games, the same board
// always gets the same answer.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "computer/SearchBudget.h"
#include "rules/Board.h"
#include "rules/GameMode.h"
#include "rules/GameState.h"
#include "rules/MoveRecord.h"

namespace kobble {

// The game the line continues: its mode and what it has scored so far. The search plays one
// player's line: the mode is Level (the level's goals first) or Practice, never a mode of seats.
struct ExpertStart {
    GameMode mode = GameMode::Practice;
    // Practice: the game's score and Singles so far. Level: the level's score, Singles, moves
    // (Singles included), largest Combo and most columns emptied at once so far.
    int score = 0;
    int singles = 0;
    int combos = 0;
    int biggestCombo = 0;
    int biggestColumnBonus = 0;
    LevelGoals goals;  // Level
};

// A fresh level n.
ExpertStart LevelStart(int level);

struct ExpertPlan {
    std::vector<MoveRecord> moves;  // cells to play in order (seat 1); empty on an empty board
    int score = 0;                  // Practice: the game's final score; Level: the level's score
    int goalsMet = 0;               // Level: 0..5
    std::int64_t playouts = 0;      // trial games the search played, on all its threads
};

// The board must hold no selection. seed: the search's random generator; by default one made
// from the board.
ExpertPlan FindExpertPlan(const Board& board, const ExpertStart& start, SearchBudget& budget,
                          std::optional<std::uint32_t> seed = std::nullopt);

// One search per budget, each on its own thread with its own seed (the first one's, then the
// next numbers); the best line wins, the earlier search on a tie, so that fixed budgets still
// give the same answer.
ExpertPlan FindExpertPlanThreaded(const Board& board, const ExpertStart& start,
                                  std::span<SearchBudget* const> budgets,
                                  std::optional<std::uint32_t> seed = std::nullopt);

// Plays the moves in order through the game's own rules from the board, scored as the start says
// (Practice: doubled at the end without a Single; Level: the level's bonus and goals). A move on a
// cell without a piece stops the replay as illegal. Checks a plan independently of the search.
struct PlanCheck {
    bool legal = true;  // every move was a piece when its turn came
    bool cleared = false;
    int score = 0;
    int goalsMet = 0;  // Level
};
PlanCheck PlayPlan(const Board& board, const std::vector<MoveRecord>& moves, const ExpertStart& start = {});

}  // namespace kobble
