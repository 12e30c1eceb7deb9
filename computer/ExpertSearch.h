// The expert hint's search: the best sequence of moves it can find that clears the board, scored as a
// one-player game (Practice and Level Mode score a move alike: Combo value, -100 a Single, the Column
// Bonus, and the total doubled when no Single was played).
//
// Nested Monte-Carlo search of level 1 over whole games, repeated with fresh playouts while the budget
// lasts. A playout plays random Combos of two or more, avoiding the colour that was most common when
// it began (letting that colour's groups grow together), and plays Singles only when nothing else is
// left. A board of 20 pieces or fewer is solved exactly, and so is the rest of every line once 12 or
// fewer are left, remembering at most 200000 boards. The search is bounded by a count of playouts, so
// a board always gets the same answer: it never uses the game's random generator and seeds its own
// from the board. A time limit may cut it short as well (the game's 300 ms, so that a slow machine
// never waits longer); only then may the answer depend on the machine.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/Board.h"
#include "rules/MoveRecord.h"

namespace kobble {

// The bound of one search: the number of playouts (a playout plays one whole game to its end). About
// 80 ms of CPU time per search on the machine this was tuned on; bench_expert prints it.
inline constexpr int kExpertPlayouts = 6000;
inline constexpr int kExpertTimeLimitMs = 300;

struct ExpertLimits {
    int playouts = kExpertPlayouts;
    int timeLimitMs = 0;  // 0: none
};

struct ExpertPlan {
    std::vector<MoveRecord> moves;  // cells to play in order (seat 1); empty on an empty board
    int score = 0;                  // the one-player score of playing them all from the board
    int playouts = 0;               // playouts the search ran
};

// The board must hold no selection.
ExpertPlan FindExpertPlan(const Board& board, const ExpertLimits& limits = {});

// Plays the moves in order through the game's own rules from the board, scored as Practice Mode
// (doubled at the end when the board was cleared without a Single). A move on a cell without a piece
// stops the replay as illegal. Checks a plan independently of the search's own board.
struct PlanCheck {
    bool legal = true;  // every move was a piece when its turn came
    bool cleared = false;
    int score = 0;
};
PlanCheck PlayPlan(const Board& board, const std::vector<MoveRecord>& moves);

}  // namespace kobble
