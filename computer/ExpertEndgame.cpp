// SPDX-License-Identifier: GPL-3.0-or-later
// The exact endgame: every group tried, Singles included, each board solved once.
#include "computer/ExpertEndgame.h"

#include "rules/Scoring.h"

namespace kobble::expert {

// Combo values and Column Bonuses grow faster than their sizes: two Combos are worth less than
// one of their pieces together, and so are two emptyings of columns.
Ceiling PointsCeiling(const FastBoard& board) {
    Ceiling ceiling{ColumnBonus(board.Columns()), true};
    for (int colour = 1; colour <= kColourCount; ++colour) {
        const int n = board.Colour(colour).Count();
        if (n > 0) ceiling.points += GroupPoints(n, 0);
        ceiling.clean = ceiling.clean && n != 1;
    }
    return ceiling;
}

bool Endgame::Solve(const FastBoard& board, Best& out) {
    if (board.Empty()) {
        out = Best{0, 0, {}, {}};
        return true;
    }
    if (const auto found = memo_.find(board); found != memo_.end()) {
        out = found->second;
        return true;
    }
    if (memo_.size() >= kMaxBoards) return false;
    Best best;
    for (int colour = 1; colour <= kColourCount; ++colour) {
        const Cells pieces = board.Colour(colour);
        for (Cells left = pieces; left.Any();) {
            const Cells group = Flood(LowestCell(left), pieces);
            left = left.Without(group);
            FastBoard next = board;
            const int size = group.Count();
            const int points = GroupPoints(size, next.Remove(group));
            Best rest;
            if (!Solve(next, rest)) return false;
            if (points + rest.any > best.any) {
                best.any = points + rest.any;
                best.anyMove = group;
            }
            if (size >= 2 && rest.clean != INT_MIN && points + rest.clean > best.clean) {
                best.clean = points + rest.clean;
                best.cleanMove = group;
            }
        }
    }
    memo_.emplace(board, best);
    out = best;
    return true;
}

bool Endgame::Finish(const FastBoard& board, int points, bool single, std::vector<Cells>& moves) {
    Best best;
    if (!Solve(board, best)) return false;
    // The clean line has no Single, nor had the game before it.
    const bool clean = !single && best.clean != INT_MIN && FinalScore(points + best.clean, 0) > points + best.any;
    for (FastBoard b = board; !b.Empty();) {
        Solve(b, best);
        const Cells group = clean ? best.cleanMove : best.anyMove;
        b.Remove(group);
        moves.push_back(group);
    }
    return true;
}

}  // namespace kobble::expert
