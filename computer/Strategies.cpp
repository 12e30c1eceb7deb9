// SPDX-License-Identifier: GPL-3.0-or-later
// The four strategies, each scanning rows 1..10 and within a row columns 1..10.
#include "computer/Strategies.h"

#include "computer/Groups.h"
#include "base/Assert.h"
#include "rules/Scoring.h"

namespace kobble {

namespace {

// Visits play cells in the strategies' scan order: rows from the top, columns from the left.
template <typename Visit>
void ScanCells(Visit visit) {
    for (int r = 1; r <= kPlaySize; ++r)
        for (int c = 1; c <= kPlaySize; ++c) visit(Cell{c, r});
}

Cell OrFallback(Cell chosen) { return chosen.column == 0 ? kBottomLeft : chosen; }

// Strategy 1: the highest value, ComboValue of the group count (a Single its penalty), doubled for
// the own colour; the first in scan order on equal values.
Cell ChooseGreedy(const Board& board, Seat seat) {
    const GroupMap groups = LabelGroups(board);
    Cell chosen;
    int best = -202;
    const Piece own = Piece::Of(SeatColour(seat));
    ScanCells([&](Cell cell) {
        if (board[cell].IsEmpty()) return;
        const int m = groups.GroupCount(cell);
        const int value = SeatPoints(m > 0 ? ComboValue(m) : kSinglePoints, board[cell] == own);
        if (value > best) {
            best = value;
            chosen = cell;
        }
    });
    return OrFallback(chosen);
}

Colour MostCommonColour(const PieceCounts& counts) {
    Colour target = Colour::Orange;
    for (Colour colour : AllColours())
        if (PiecesOf(counts, colour) > PiecesOf(counts, target)) target = colour;
    return target;
}

// The colour with the fewest pieces left, the first on ties; Green when none is left.
Colour RarestColour(const PieceCounts& counts) {
    std::optional<Colour> target;
    for (Colour colour : AllColours()) {
        const int left = PiecesOf(counts, colour);
        if (left >= 1 && (!target || left < PiecesOf(counts, *target))) target = colour;
    }
    return target.value_or(Colour::Green);
}

// Strategies 2 and 3: the largest group of the target colour, first on ties.
Cell ChooseLargestOfColour(const Board& board, Colour target, int startingBest) {
    const GroupMap groups = LabelGroups(board);
    Cell chosen;
    int best = startingBest;
    const Piece wanted = Piece::Of(target);
    ScanCells([&](Cell cell) {
        if (board[cell] != wanted) return;
        const int m = groups.GroupCount(cell);
        if (m > best) {
            best = m;
            chosen = cell;
        }
    });
    return OrFallback(chosen);
}

// The largest group left after a candidate, and whether the seat moving next owns one of
// that size. Only the first cell of a group counts for the colour test, and a later group
// of the same size decides it only when the candidate itself was more than a Single.
struct Reply {
    int largest = -3;
    bool nextOwns = false;
};

Reply LargestReply(const Board& after, std::optional<Seat> next, int candidateCount) {
    const GroupMap groups = LabelGroups(after);
    std::array<bool, kPlaySize * kPlaySize> visited{};
    Reply reply;
    ScanCells([&](Cell cell) {
        if (after[cell].IsEmpty()) return;
        const int id = groups.IdOf(cell);
        const bool ownedByNext = !visited[id] && next && after[cell] == Piece::Of(SeatColour(*next));
        visited[id] = true;
        const int count = groups.size[id] - 1;
        if (count > reply.largest) {
            reply.largest = count;
            reply.nextOwns = ownedByNext;
        } else if (count == reply.largest && ownedByNext && candidateCount > 0) {
            reply.nextOwns = true;
        }
    });
    return reply;
}

// What removing one group leaves: the same for every cell of the group.
Reply ReplyAfterRemoving(const Board& board, const GroupMap& groups, int id, const Seats& seats,
                         Seat seat, int columnCount) {
    Board after = board;
    Piece mark;
    for (int x = 1; x <= kPlaySize; ++x) {
        for (int y = 1; y <= kPlaySize; ++y) {
            if (groups.id[x][y] != id) continue;
            mark = board[x][y].Selected();
            after[x][y] = mark;
        }
    }
    RemoveSelected(after, mark);
    CloseColumns(after, columnCount);
    return LargestReply(after, NextSeat(after, seats, seat), groups.size[id] - 1);
}

// Strategy 4: the move that leaves the largest group; on an equal largest group a later
// candidate wins when the next seat owns such a group and its own group is no smaller.
Cell ChooseLookAhead(const Board& board, const Seats& seats, Seat seat) {
    const GroupMap groups = LabelGroups(board);
    const int columnCount = CountNonEmptyColumns(board);
    std::array<Reply, kPlaySize * kPlaySize> replies;
    std::array<bool, kPlaySize * kPlaySize> known{};
    Cell chosen = kBottomLeft;
    int bestMax = 0;
    int bestOwn = 0;
    ScanCells([&](Cell cell) {
        if (board[cell].IsEmpty()) return;
        const int id = groups.IdOf(cell);
        if (!known[id]) {
            replies[id] = ReplyAfterRemoving(board, groups, id, seats, seat, columnCount);
            known[id] = true;
        }
        const Reply& reply = replies[id];
        const int f = groups.size[id] - 1;
        if (reply.largest > bestMax || (reply.largest == bestMax && reply.nextOwns && f >= bestOwn)) {
            bestMax = reply.largest;
            bestOwn = f;
            chosen = cell;
        }
    });
    return chosen;
}

}  // namespace

bool LookAheadApplies(const Board& board, const Seats& seats, Seat seat) {
    const std::optional<Seat> next = NextSeat(board, seats, seat);
    if (!next) return false;
    const SeatKind kind = seats[*next].kind;
    return kind == SeatKind::Computer(Strategy::Greedy) || kind == SeatKind::Computer(Strategy::LookAhead);
}

Cell ChooseMove(const Board& board, const Seats& seats, Seat seat, Strategy strategy) {
    KOBBLE_ASSERT(FindSelectedPiece(board).IsEmpty());
    switch (strategy) {
        case Strategy::MostCommonColour: return ChooseLargestOfColour(board, MostCommonColour(CountPieces(board)), -200);
        case Strategy::RarestColour: return ChooseLargestOfColour(board, RarestColour(CountPieces(board)), -201);
        case Strategy::LookAhead:
            if (LookAheadApplies(board, seats, seat)) return ChooseLookAhead(board, seats, seat);
            return ChooseGreedy(board, seat);
        case Strategy::Greedy: break;
    }
    return ChooseGreedy(board, seat);
}

}  // namespace kobble
