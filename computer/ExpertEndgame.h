// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game solved exactly: the most points still to be earned from a board, with any
// moves and without a Single, each with its first move. Remembers every board it solved, up to a
// bound.
#pragma once

#include <climits>
#include <unordered_map>
#include <vector>

#include "computer/ExpertBoard.h"

namespace kobble::expert {

// The most points a board can still earn: each colour's pieces as one Combo (a Single when only
// one is left) and every column emptied at once. `clean` is false when a Single is forced (a colour
// down to one piece), so that the doubling is out of reach.
struct Ceiling {
    int points = 0;
    bool clean = true;
};
Ceiling PointsCeiling(const FastBoard& board);

class Endgame {
public:
    struct Best {
        int any = INT_MIN;    // points with any moves
        int clean = INT_MIN;  // points without a Single; INT_MIN when every way needs one
        Cells anyMove;
        Cells cleanMove;
    };

    // False when the board needs more boards remembered than the bound allows.
    bool Solve(const FastBoard& board, Best& out);

    // The moves that finish the board for the most final points, after points so far and whether
    // a Single has been played (the final score doubles without one). Appends them to `moves`;
    // false (nothing appended) past the bound.
    bool Finish(const FastBoard& board, int points, bool single, std::vector<Cells>& moves);

    static constexpr std::size_t kMaxBoards = 200000;

private:
    struct BoardHash {
        std::size_t operator()(const FastBoard& b) const { return b.Hash(); }
    };
    std::unordered_map<FastBoard, Best, BoardHash> memo_;
};

}  // namespace kobble::expert
