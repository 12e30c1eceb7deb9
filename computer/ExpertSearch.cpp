// A compact board of its own for speed (columns bottom-up, a few hundred nanoseconds a move), checked
// against the game's rules by PlayPlan.
#include "computer/ExpertSearch.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <random>
#include <string>
#include <unordered_map>

#include "rules/Move.h"
#include "rules/Scoring.h"

namespace kobble {
namespace {

constexpr int N = kPlaySize;

struct Group {
    std::uint8_t colour;
    std::uint8_t size;
    std::uint8_t column;  // a cell of the group, in the compact board's terms
    std::uint8_t height;
};

// cell[c][h]: column c from the left, h from the bottom; 0 Empty.
struct Compact {
    std::array<std::array<std::uint8_t, N>, N> cell{};
    std::array<std::uint8_t, N> height{};
    std::uint8_t columns = 0;
    std::uint16_t pieces = 0;

    bool Empty() const { return columns == 0; }
};

Compact FromBoard(const Board& board) {
    Compact b;
    for (int c = 0; c < N; ++c) {
        int h = 0;
        for (int row = N; row >= 1; --row) {
            const int v = board[c + 1][row];
            if (v == kobble::Empty) break;
            b.cell[c][h++] = static_cast<std::uint8_t>(v > kSelectedOffset ? v - kSelectedOffset : v);
        }
        b.height[c] = static_cast<std::uint8_t>(h);
        b.pieces = static_cast<std::uint16_t>(b.pieces + h);
        if (h > 0) b.columns = static_cast<std::uint8_t>(c + 1);
    }
    return b;
}

MoveRecord ToCell(const Group& g) { return {g.column + 1, N - g.height, 1}; }

using Marks = std::array<std::array<bool, N>, N>;

// Marks the cells of the group holding (column, height); returns how many it marked.
int MarkGroupCells(const Compact& b, int column, int height, Marks& marks) {
    const std::uint8_t colour = b.cell[column][height];
    std::array<std::uint8_t, 2 * N * N> stack;
    int top = 0;
    int size = 0;
    auto visit = [&](int x, int y) {
        if (x < 0 || x >= b.columns || y < 0 || y >= b.height[x]) return;
        if (marks[x][y] || b.cell[x][y] != colour) return;
        marks[x][y] = true;
        stack[top++] = static_cast<std::uint8_t>(x);
        stack[top++] = static_cast<std::uint8_t>(y);
    };
    visit(column, height);
    while (top > 0) {
        const int y = stack[--top];
        const int x = stack[--top];
        ++size;
        visit(x - 1, y);
        visit(x + 1, y);
        visit(x, y - 1);
        visit(x, y + 1);
    }
    return size;
}

// Every group of the board, in column order of their lowest-leftmost cell.
int FindGroups(const Compact& b, std::array<Group, N * N>& groups) {
    Marks seen{};
    int count = 0;
    for (int c = 0; c < b.columns; ++c) {
        for (int h = 0; h < b.height[c]; ++h) {
            if (seen[c][h]) continue;
            const int size = MarkGroupCells(b, c, h, seen);
            groups[count++] = {b.cell[c][h], static_cast<std::uint8_t>(size), static_cast<std::uint8_t>(c),
                               static_cast<std::uint8_t>(h)};
        }
    }
    return count;
}

// Removes the group holding (column, height); returns its points (the Column Bonus included).
int Play(Compact& b, const Group& g) {
    Marks gone{};
    MarkGroupCells(b, g.column, g.height, gone);
    int emptied = 0;
    int to = 0;
    for (int c = 0; c < b.columns; ++c) {
        int h = 0;
        for (int k = 0; k < b.height[c]; ++k)
            if (!gone[c][k]) b.cell[to][h++] = b.cell[c][k];
        if (h == 0) {
            ++emptied;
            continue;
        }
        b.height[to] = static_cast<std::uint8_t>(h);
        ++to;
    }
    for (int c = to; c < b.columns; ++c) b.height[c] = 0;
    b.columns = static_cast<std::uint8_t>(to);
    b.pieces = static_cast<std::uint16_t>(b.pieces - g.size);
    const int value = g.size == 1 ? -100 : ComboValue(g.size);
    return value + ColumnBonus(emptied);
}

// A game's points so far and whether a Single was played; the final score doubles without one.
struct Tally {
    int points = 0;
    bool single = false;
    void Add(int p, const Group& g) {
        points += p;
        single = single || g.size == 1;
    }
    int Final() const { return single ? points : 2 * points; }
};


// The endgame, solved exactly: the best points still to be earned from a board with any moves, and
// without a Single (when the board can be cleared that way), each with its first move. The final
// score is the points so far plus the first, or twice the points so far plus the second when no
// Single has been played yet. Bounded by the number of boards remembered.
class Endgame {
public:
    struct Best {
        int any = 0;
        int clean = 0;
        bool canClean = false;
        Group anyMove{};
        Group cleanMove{};
    };

    // False when the board needs more than the bound allows.
    bool Solve(const Compact& b, Best& out) {
        if (b.Empty()) {
            out = Best{0, 0, true, {}, {}};
            return true;
        }
        const std::string key = Key(b);
        if (const auto found = memo_.find(key); found != memo_.end()) {
            out = found->second;
            return true;
        }
        if (memo_.size() >= kMaxBoards) return false;
        std::array<Group, N * N> groups;
        const int count = FindGroups(b, groups);
        Best best;
        bool first = true;
        for (int i = 0; i < count; ++i) {
            Compact next = b;
            const int points = Play(next, groups[i]);
            Best rest;
            if (!Solve(next, rest)) return false;
            if (first || points + rest.any > best.any) {
                best.any = points + rest.any;
                best.anyMove = groups[i];
            }
            first = false;
            if (groups[i].size >= 2 && rest.canClean && (!best.canClean || points + rest.clean > best.clean)) {
                best.clean = points + rest.clean;
                best.cleanMove = groups[i];
                best.canClean = true;
            }
        }
        memo_.emplace(key, best);
        out = best;
        return true;
    }

    // The rest of the game from b after `tally`, played the best way; false past the bound.
    bool Finish(Compact b, Tally tally, std::vector<Group>& moves, int& score) {
        Best best;
        if (!Solve(b, best)) return false;
        const bool clean = !tally.single && best.canClean && 2 * (tally.points + best.clean) > tally.points + best.any;
        while (!b.Empty()) {
            Solve(b, best);
            const Group g = clean ? best.cleanMove : best.anyMove;
            tally.Add(Play(b, g), g);
            moves.push_back(g);
        }
        score = tally.Final();
        return true;
    }

    // A whole board of up to 20 pieces is solved at once; within the search, lines are finished
    // exactly from 12 pieces on, where it costs little.
    static constexpr int kMaxPieces = 20;
    static constexpr int kLinePieces = 12;

private:
    static constexpr std::size_t kMaxBoards = 200000;

    static std::string Key(const Compact& b) {
        std::string key;
        for (int c = 0; c < b.columns; ++c) {
            key.append(reinterpret_cast<const char*>(b.cell[c].data()), b.height[c]);
            key.push_back('|');
        }
        return key;
    }

    std::unordered_map<std::string, Best> memo_;
};

struct Line {
    std::vector<Group> moves;
    int score = 0;
};

class Searcher {
public:
    Searcher(std::uint32_t seed, const ExpertLimits& limits)
        : rng_(seed), budget_(std::max(1, limits.playouts)), timed_(limits.timeLimitMs > 0),
          deadline_(Clock::now() + std::chrono::milliseconds(limits.timeLimitMs)) {}

    int playouts = 0;
    bool Spent() const { return playouts >= budget_ || (timed_ && Clock::now() >= deadline_); }

    // Random Combos of two or more, the tabu colour last, Singles only when nothing else is left.
    void Playout(Compact b, Tally tally, std::vector<Group>& moves, int& score) {
        ++playouts;
        std::array<int, kColourCount + 1> counts{};
        for (int c = 0; c < b.columns; ++c)
            for (int h = 0; h < b.height[c]; ++h) ++counts[b.cell[c][h]];
        const int tabu = static_cast<int>(std::max_element(counts.begin() + 1, counts.end()) - counts.begin());
        std::array<Group, N * N> groups;
        std::array<int, N * N> pick;
        while (!b.Empty()) {
            const int count = FindGroups(b, groups);
            int n = 0;
            for (int i = 0; i < count; ++i)
                if (groups[i].size >= 2 && groups[i].colour != tabu) pick[n++] = i;
            if (n == 0)
                for (int i = 0; i < count; ++i)
                    if (groups[i].size >= 2) pick[n++] = i;
            if (n == 0)
                for (int i = 0; i < count; ++i) pick[n++] = i;
            const Group g = groups[pick[rng_() % static_cast<unsigned>(n)]];
            tally.Add(Play(b, g), g);
            moves.push_back(g);
        }
        score = tally.Final();
    }

    // Nested Monte-Carlo search, level 1: at every step each move is tried with a playout after it,
    // and the game follows the best whole line seen so far.
    void Level1(const Compact& start, Line& best) {
        Compact b = start;
        Tally tally;
        std::vector<Group> played;
        std::array<Group, N * N> groups;
        std::vector<Group> tail;
        while (!b.Empty() && !Spent()) {
            if (b.pieces <= Endgame::kLinePieces && FinishExactly(b, tally, played, best)) return;
            const int count = FindGroups(b, groups);
            const bool combos = std::any_of(groups.begin(), groups.begin() + count,
                                            [](const Group& g) { return g.size >= 2; });
            for (int i = 0; i < count && !Spent(); ++i) {
                // Singles are tried only where the board has nothing else, or is nearly cleared.
                if (groups[i].size == 1 && combos && b.pieces > kLateGamePieces) continue;
                Compact next = b;
                Tally t = tally;
                t.Add(Play(next, groups[i]), groups[i]);
                tail.clear();
                int score = 0;
                Playout(next, t, tail, score);
                if (best.moves.empty() || score > best.score) {
                    best.score = score;
                    best.moves = played;
                    best.moves.push_back(groups[i]);
                    best.moves.insert(best.moves.end(), tail.begin(), tail.end());
                }
            }
            const Group g = best.moves[played.size()];
            tally.Add(Play(b, g), g);
            played.push_back(g);
        }
    }

    // The line so far finished by the exact endgame, kept when it is the best seen.
    bool FinishExactly(const Compact& b, const Tally& tally, const std::vector<Group>& played, Line& best) {
        std::vector<Group> tail;
        int score = 0;
        if (!endgame_.Finish(b, tally, tail, score)) return false;
        if (best.moves.empty() || score > best.score) {
            best.score = score;
            best.moves = played;
            best.moves.insert(best.moves.end(), tail.begin(), tail.end());
        }
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;
    Endgame endgame_;
    static constexpr int kLateGamePieces = 12;
    std::mt19937 rng_;
    int budget_;
    bool timed_;
    Clock::time_point deadline_;
};

std::uint32_t SeedOf(const Compact& b) {
    std::uint32_t h = 2166136261u;
    for (int c = 0; c < N; ++c)
        for (int k = 0; k < N; ++k) h = (h ^ (k < b.height[c] ? b.cell[c][k] : 0u)) * 16777619u;
    return h;
}

}  // namespace

ExpertPlan FindExpertPlan(const Board& board, const ExpertLimits& limits) {
    ExpertPlan plan;
    const Compact start = FromBoard(board);
    if (start.Empty()) return plan;
    Searcher searcher(SeedOf(start), limits);
    Line best;
    // A small board is solved exactly; any other gets a first line from one playout, then the search.
    if (!(start.pieces <= Endgame::kMaxPieces && searcher.FinishExactly(start, Tally{}, {}, best))) {
        std::vector<Group> moves;
        searcher.Playout(start, Tally{}, moves, best.score);
        best.moves = moves;
        while (!searcher.Spent()) searcher.Level1(start, best);
    }
    // Each step's line is replayed from the board, so the best line is always a complete game.
    for (const Group& g : best.moves) plan.moves.push_back(ToCell(g));
    plan.score = best.score;
    plan.playouts = searcher.playouts;
    return plan;
}

PlanCheck PlayPlan(const Board& board, const std::vector<MoveRecord>& moves) {
    Game game;
    game.board = board;
    game.state.columnCount = CountNonEmptyColumns(board);
    NullMoveView quiet;
    MoveContext context;
    context.frames = 0;
    PlanCheck check;
    for (const MoveRecord& m : moves) {
        const int v = CellValue(game.board, m.column, m.row);
        if (v < Orange || v > Green) {
            check.legal = false;
            break;
        }
        SelectAt(game, m.column, m.row);
        ExecuteMove(game, context, quiet);
    }
    check.cleared = check.legal && IsBoardEmpty(game.board);
    if (check.cleared) ApplyPracticeNoSinglesBonus(game.state);
    check.score = game.state.score;
    return check;
}

}  // namespace kobble
