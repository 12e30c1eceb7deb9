// SPDX-License-Identifier: GPL-3.0-or-later
// The search on the bit-mask board; its lines are checked against the game's own rules by PlayPlan.
#include "computer/ExpertSearch.h"

#include <algorithm>
#include <array>
#include <climits>
#include <thread>
#include <unordered_set>

#include "computer/ExpertBoard.h"
#include "base/Assert.h"
#include "computer/ExpertEndgame.h"
#include "rules/Levels.h"
#include "rules/Move.h"
#include "rules/Scoring.h"

namespace kobble {
namespace {

using expert::Cells;
using expert::FastBoard;

// A game has at most one move per piece.
constexpr int kMaxMoves = kPlaySize * kPlaySize;
// Boards this small are solved exactly at once.
constexpr int kExactBoardPieces = 20;
// The beam search's positions kept at each depth, and how many positions it makes for the cost of
// one trial game.
constexpr int kBeamWidth = 300;
constexpr int kBeamNodesPerGame = 32;
// A nested search that finds nothing better is followed by searches of the best line's last three
// quarters, half and quarter, then of the whole game again.
constexpr int kTailSteps = 4;
// After this many rounds of those searches in a row that found nothing better, the line searched
// starts again from the beam search's: a fresh run of nested searches, with fresh trial games, ends
// elsewhere, and the best line of all runs wins.
constexpr int kStaleRounds = 2;

struct Group {
    Cells cells;
    int colour;
    int size;
};
using GroupList = std::array<Group, kMaxMoves>;

// The groups of two or more of one colour.
int ListPairs(const FastBoard& board, int colour, GroupList& out, int count) {
    const Cells pieces = board.Colour(colour);
    for (Cells left = expert::PairedCells(pieces); left.Any();) {
        const Cells group = expert::Flood(expert::LowestCell(left), pieces);
        left = left.Without(group);
        out[count++] = {group, colour, group.Count()};
    }
    return count;
}

// Every move worth trying: the groups of two or more, and only when there are none, the Singles.
int ListMoves(const FastBoard& board, GroupList& out) {
    int count = 0;
    for (int colour = 1; colour <= kColourCount; ++colour) count = ListPairs(board, colour, out, count);
    if (count > 0) return count;
    for (int colour = 1; colour <= kColourCount; ++colour) {
        for (Cells left = board.Colour(colour); left.Any();) {
            const Cells cell = expert::LowestCell(left);
            left = left.Without(cell);
            out[count++] = {cell, colour, 1};
        }
    }
    return count;
}

// The colour with the most pieces (the lowest on a tie).
template <bool kBitInstructions = false>
[[gnu::always_inline]] inline int MostCommonColour(const FastBoard& board) {
    int most = 1;
    int mostCount = board.Colour(1).Count<kBitInstructions>();
    for (int colour = 2; colour <= kColourCount; ++colour) {
        const int count = board.Colour(colour).Count<kBitInstructions>();
        if (count > mostCount) {
            most = colour;
            mostCount = count;
        }
    }
    return most;
}

// What a line has done so far, counted from the start of the game or level.
struct Tally {
    int points = 0;
    int singles = 0;
    int combos = 0;
    int biggest = 0;
    int widest = 0;

    void Add(int size, int emptied) {
        points += expert::GroupPoints(size, emptied);
        singles += size == 1 ? 1 : 0;
        ++combos;
        if (size > 1) biggest = std::max(biggest, size);
        widest = std::max(widest, emptied);
    }
};

// The worth of a finished line: Practice, its final score; Level, the goals it meets, then the
// level's final score.
class Judge {
public:
    explicit Judge(const ExpertStart& start) : start_(start) {}

    Tally Begin() const {
        return {start_.score, start_.singles, start_.combos, start_.biggestCombo, start_.biggestColumnBonus};
    }

    static int ScoreOf(const Tally& t) { return FinalScore(t.points, t.singles); }

    int GoalsMet(const Tally& t) const {
        if (start_.mode != GameMode::Level) return 0;
        GameState state;
        state.goals = start_.goals;
        state.stats.levelScore = ScoreOf(t);
        state.stats.levelSingles = t.singles;
        state.stats.levelCombos = t.combos;
        state.stats.levelBiggestCombo = t.biggest;
        state.stats.levelBiggestColumnBonus = t.widest;
        return kobble::GoalsMet(state);
    }

    // The most goals a line can meet.
    int GoalsCeiling() const { return start_.mode == GameMode::Level ? kGoalCount : 0; }

    LevelTally Value(const Tally& t) const { return {GoalsMet(t), ScoreOf(t)}; }

private:
    ExpertStart start_;
};

// Below every line's worth.
constexpr LevelTally kNoLine{INT_MIN, INT_MIN};

// A whole game from the search's board.
struct Line {
    std::array<Cells, kMaxMoves> moves;
    int length = 0;
    LevelTally value = kNoLine;
};

// xorshift64*: small, fast and the same on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9e3779b97f4a7c15ull | 1) {}
    std::uint64_t Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return state_ * 0x2545f4914f6cdd1dull;
    }
    // Uniform in 0..n-1.
    int Below(int n) { return static_cast<int>(((Next() >> 32) * static_cast<std::uint64_t>(n)) >> 32); }

private:
    std::uint64_t state_;
};

// The group of a random piece among the groups of two or more not of the kept colour (a
// large group is the likelier); failing those, of the kept colour; failing those, a Single. A
// group that would leave one piece of its colour (a Single to come, and no doubling) is played
// only when every other group would too.
template <bool kBitInstructions>
[[gnu::always_inline]] inline Cells RandomMove(const FastBoard& board, int kept, Random& random) {
    Cells allowed;
    for (int colour = 1; colour <= kColourCount; ++colour)
        if (colour != kept) allowed |= expert::PairedCells(board.Colour(colour));
    if (!allowed.Any()) allowed = expert::PairedCells(board.Colour(kept));
    if (!allowed.Any()) {
        const Cells occupied = board.Occupied();
        return expert::NthCell<kBitInstructions>(occupied, random.Below(occupied.Count<kBitInstructions>()));
    }
    Cells stranding;
    for (int cells = allowed.Count<kBitInstructions>(); cells > 0; cells = allowed.Count<kBitInstructions>()) {
        const Cells cell = expert::NthCell<kBitInstructions>(allowed, random.Below(cells));
        const Cells pieces = board.SameColour(cell);
        const Cells group = expert::Flood(cell, pieces);
        if (pieces.Count<kBitInstructions>() - group.Count<kBitInstructions>() != 1) return group;
        stranding = group;
        allowed = allowed.Without(group);
    }
    return stranding;
}

// A trial game: the moves of RandomMove from `board` to the end, recorded from `depth` on; returns the
// line's length. kBitInstructions: removing by the processor's bit extract and deposit.
template <bool kBitInstructions>
[[gnu::always_inline]] inline int TrialGame(FastBoard& board, Tally& tally, std::array<Cells, kMaxMoves>& moves, int depth,
                                          Random& random) {
    const int kept = MostCommonColour<kBitInstructions>(board);
    while (!board.Empty()) {
        const Cells group = RandomMove<kBitInstructions>(board, kept, random);
        int emptied = 0;
#ifdef KOBBLE_BIT_INSTRUCTIONS
        if constexpr (kBitInstructions) emptied = board.RemoveWithBitInstructions(group);
#endif
        if constexpr (!kBitInstructions) emptied = board.Remove(group);
        tally.Add(group.Count<kBitInstructions>(), emptied);
        moves[depth++] = group;
    }
    return depth;
}

#ifdef KOBBLE_BIT_INSTRUCTIONS
// Trial games take most of the search's time, and most of theirs goes on counting, finding and
// shifting bits: built a second time for the processor's bit instructions, for the processors that
// have them (the same games, faster), without asking a packager to build for newer processors only.
[[gnu::target("popcnt,bmi,bmi2")]] int TrialGameWithBitInstructions(FastBoard& board, Tally& tally,
                                                                  std::array<Cells, kMaxMoves>& moves, int depth,
                                                                  Random& random) {
    return TrialGame<true>(board, tally, moves, depth, random);
}
#endif

bool HasBitInstructions() {
#ifdef KOBBLE_BIT_INSTRUCTIONS
    return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
#else
    return false;
#endif
}

// A trial game, played by the build for the processor's bit instructions when it has them.
int PlayTrialGame(bool bitInstructions, FastBoard& board, Tally& tally, std::array<Cells, kMaxMoves>& moves,
                  int depth, Random& random) {
#ifdef KOBBLE_BIT_INSTRUCTIONS
    if (bitInstructions) return TrialGameWithBitInstructions(board, tally, moves, depth, random);
#endif
    return TrialGame<false>(board, tally, moves, depth, random);
}

class Searcher {
public:
    Searcher(const FastBoard& root, const Judge& judge, SearchBudget& budget, std::uint32_t seed)
        : root_(root), judge_(judge), budget_(budget), random_(seed) {}

    std::int64_t playouts() const { return playouts_; }

    // A beam search, then nested searches of level 2 one after another while the budget lasts, each
    // following the best line so far until it finds a better one. After a search that found
    // nothing better the next ones keep a longer head of the best line and search only the rest:
    // those are cheap, so its tail is searched many more times with fresh trial games. When a few
    // rounds of those found nothing better, the runs start again from the beam's line.
    void Run(Line& best) {
        top_ = &best;
        Line path;
        // A first line from one trial game, so that even the smallest budget has an answer.
        const LevelTally value = Playout(root_, judge_.Begin(), path, 0);
        if (value > best.value) best = path;
        Beam(kBeamWidth, best);
        const Line start = best;
        Line line = best;
        for (int stale = 0; !stopped_;) {
            const LevelTally before = line.value;
            NestedAfter(line.length * (stale % kTailSteps) / kTailSteps, path, line);
            stale = line.value > before ? 0 : stale + 1;
            if (line.value > best.value) best = line;
            if (stale == kStaleRounds * kTailSteps) {
                line = start;
                stale = 0;
            }
        }
    }

private:
    // A position of the beam: its board, what its line has scored, and how it was reached.
    struct BeamNode {
        FastBoard board;
        Tally tally;
        int parent = -1;  // in the layer before
        Cells move;
        int rank = 0;
    };

    // The beam's worth of a position: its points so far and half of what each colour would earn
    // were its pieces one Combo, doubled while the line can still end without a Single.
    static int Rank(const FastBoard& board, const Tally& tally) {
        int promise = 0;
        for (int colour = 1; colour <= kColourCount; ++colour) {
            const int n = board.Colour(colour).Count();
            promise += n > 0 ? expert::GroupPoints(n, 0) : 0;
        }
        return FinalScore(tally.points + promise / 2, tally.singles);
    }

    // A beam search from the root: of every position's successors the `width` best by Rank go on,
    // each board once; a cleared board is judged exactly. Every few positions made count as one
    // trial game against the budget. A line better than `best` replaces it.
    void Beam(int width, Line& best) {
        std::vector<std::vector<BeamNode>> layers;
        layers.push_back({BeamNode{root_, judge_.Begin(), -1, {}, 0}});
        std::vector<BeamNode> children;
        std::vector<int> order;
        std::unordered_set<std::uint64_t> seen;
        GroupList moves;
        int made = 0;
        while (!layers.back().empty() && !stopped_) {
            const std::vector<BeamNode>& layer = layers.back();
            children.clear();
            for (int i = 0; i < static_cast<int>(layer.size()) && !stopped_; ++i) {
                const int count = ListMoves(layer[i].board, moves);
                for (int m = 0; m < count; ++m) {
                    BeamNode child{layer[i].board, layer[i].tally, i, moves[m].cells, 0};
                    child.tally.Add(moves[m].size, child.board.Remove(moves[m].cells));
                    if (++made % kBeamNodesPerGame == 0) Played();
                    if (child.board.Empty()) {
                        const LevelTally value = judge_.Value(child.tally);
                        if (value > best.value) best = BeamLine(layers, child, value);
                        continue;
                    }
                    child.rank = Rank(child.board, child.tally);
                    children.push_back(child);
                }
            }
            if (stopped_) return;
            order.resize(children.size());
            for (int i = 0; i < static_cast<int>(order.size()); ++i) order[i] = i;
            std::sort(order.begin(), order.end(), [&](int a, int b) {
                return children[a].rank != children[b].rank ? children[a].rank > children[b].rank : a < b;
            });
            std::vector<BeamNode> next;
            seen.clear();
            for (int i : order) {
                if (static_cast<int>(next.size()) >= width) break;
                if (seen.insert(children[i].board.Hash()).second) next.push_back(children[i]);
            }
            layers.push_back(std::move(next));
        }
    }

    // The whole line of a cleared child of the last layer.
    static Line BeamLine(const std::vector<std::vector<BeamNode>>& layers, const BeamNode& last, LevelTally value) {
        Line line;
        line.length = static_cast<int>(layers.size());
        line.value = value;
        line.moves[line.length - 1] = last.move;
        int parent = last.parent;
        for (int depth = line.length - 1; depth > 0; --depth) {
            const BeamNode& node = layers[depth][parent];
            line.moves[depth - 1] = node.move;
            parent = node.parent;
        }
        return line;
    }

    // A nested search of level 2 from the position after the best line's first `head` moves.
    void NestedAfter(int head, Line& path, Line& best) {
        FastBoard board = root_;
        Tally tally = judge_.Begin();
        for (int depth = 0; depth < head; ++depth) {
            path.moves[depth] = best.moves[depth];
            tally.Add(best.moves[depth].Count(), board.Remove(best.moves[depth]));
        }
        Nested(2, board, tally, head, path, best);
    }

    // Counts a trial game and asks the budget whether the search goes on.
    void Played() {
        ++playouts_;
        stopped_ = stopped_ || !budget_.Continue(playouts_);
    }

    // Plays random moves from `board` to the end, recording them in `line` from `depth` on; returns
    // the line's worth. Combos of the colour most common at the start are played only when no other
    // Combo is left, Singles only when no Combo is.
    LevelTally Playout(FastBoard board, Tally tally, Line& line, int depth) {
        line.length = PlayTrialGame(bitInstructions_, board, tally, line.moves, depth, random_);
        line.value = judge_.Value(tally);
        Played();
        return line.value;
    }

    // Nested Monte-Carlo search: from `board` (reached by path's first `depth` moves), every move is
    // tried with a search one level lower after it (a trial game at level 1), and the game goes on
    // along the best whole line seen. `best` holds that line; it is kept unless a better one is
    // found. Level 2 leaves the most common colour's Combos to the lower levels while other Combos
    // are left: played early they only cut short the large group that colour can grow into.
    void Nested(int level, FastBoard board, Tally tally, int depth, Line& path, Line& best) {
        GroupList moves;
        while (!board.Empty() && !stopped_) {
            if (level == 1 && Ceiling(board, tally) <= top_->value) return;
            const int count = ListMoves(board, moves);
            const int skipped = level >= 2 ? ColourToLeave(moves, count, board) : 0;
            for (int i = 0; i < count && !stopped_; ++i) {
                if (moves[i].colour == skipped) continue;
                FastBoard next = board;
                Tally t = tally;
                t.Add(moves[i].size, next.Remove(moves[i].cells));
                if (Ceiling(next, t) <= top_->value) continue;
                path.moves[depth] = moves[i].cells;
                if (level == 1) {
                    if (Playout(next, t, path, depth + 1) > best.value) best = path;
                } else {
                    Line sub;
                    Nested(level - 1, next, t, depth + 1, path, sub);
                    if (sub.value > best.value) best = sub;
                }
            }
            if (best.value == kNoLine) return;
            const Cells move = best.moves[depth];
            path.moves[depth++] = move;
            const int size = move.Count();
            tally.Add(size, board.Remove(move));
        }
    }

    // The most any line from a position can be worth: the points so far and the board's ceiling,
    // doubled unless a Single has been or must be played; in Level Mode with every goal met. Lines
    // that cannot beat the best line are not searched.
    LevelTally Ceiling(const FastBoard& board, const Tally& tally) const {
        const expert::Ceiling ceiling = expert::PointsCeiling(board);
        const int points = tally.points + ceiling.points;
        const int score = ceiling.clean ? std::max(points, FinalScore(points, tally.singles)) : points;
        return {judge_.GoalsCeiling(), score};
    }

    // The most common colour when other colours have Combos too; 0 otherwise.
    static int ColourToLeave(const GroupList& moves, int count, const FastBoard& board) {
        const int most = MostCommonColour(board);
        for (int i = 0; i < count; ++i)
            if (moves[i].size >= 2 && moves[i].colour != most) return most;
        return 0;
    }

    const FastBoard root_;
    const Judge& judge_;
    SearchBudget& budget_;
    Random random_;
    const bool bitInstructions_ = HasBitInstructions();
    std::int64_t playouts_ = 0;
    bool stopped_ = false;
    const Line* top_ = nullptr;  // the best line so far
};

std::uint32_t SeedOf(const FastBoard& board) { return static_cast<std::uint32_t>(board.Hash() >> 32); }

struct Outcome {
    std::vector<Cells> line;
    std::int64_t playouts = 0;
};

Outcome SearchLine(const FastBoard& root, const Judge& judge, SearchBudget& budget, std::uint32_t seed) {
    Outcome out;
    if (root.Pieces() <= kExactBoardPieces) {
        // Solved at once; the searches below would only find it again.
        expert::Endgame endgame;
        const Tally t = judge.Begin();
        if (endgame.Finish(root, t.points, t.singles > 0, out.line)) return out;
    }
    Line best;
    Searcher searcher(root, judge, budget, seed);
    searcher.Run(best);
    out.line.assign(best.moves.begin(), best.moves.begin() + best.length);
    out.playouts = searcher.playouts();
    return out;
}

Outcome Search(const FastBoard& root, const Judge& judge, SearchBudget& budget, std::uint32_t seed) {
    budget.Begin();
    Outcome out = SearchLine(root, judge, budget, seed);
    budget.End();
    return out;
}

ExpertPlan ToPlan(const FastBoard& root, const Judge& judge, const Outcome& outcome) {
    ExpertPlan plan;
    FastBoard board = root;
    Tally tally = judge.Begin();
    for (const Cells& group : outcome.line) {
        plan.moves.push_back(expert::CellOfGroup(group));
        tally.Add(group.Count(), board.Remove(group));
    }
    plan.score = Judge::ScoreOf(tally);
    plan.goalsMet = judge.GoalsMet(tally);
    plan.playouts = outcome.playouts;
    return plan;
}

}  // namespace

ExpertStart LevelStart(int level) {
    ExpertStart start;
    start.mode = GameMode::Level;
    start.goals = GoalsForLevel(level);
    return start;
}

ExpertPlan FindExpertPlan(const Board& board, const ExpertStart& start, SearchBudget& budget,
                          std::optional<std::uint32_t> seed) {
    SearchBudget* const budgets[] = {&budget};
    return FindExpertPlanThreaded(board, start, budgets, seed);
}

ExpertPlan FindExpertPlanThreaded(const Board& board, const ExpertStart& start,
                                  std::span<SearchBudget* const> budgets, std::optional<std::uint32_t> seed) {
    KOBBLE_ASSERT(!ScoresBySeats(start.mode));
    const FastBoard root(board);
    if (root.Empty() || budgets.empty()) return {};
    const Judge judge(start);
    const std::uint32_t first = seed.value_or(SeedOf(root));
    std::vector<Outcome> outcomes(budgets.size());
    {
        std::vector<std::jthread> helpers;
        for (std::size_t i = 1; i < budgets.size(); ++i)
            helpers.emplace_back([&, i] { outcomes[i] = Search(root, judge, *budgets[i], first + static_cast<std::uint32_t>(i)); });
        outcomes[0] = Search(root, judge, *budgets[0], first);
    }
    ExpertPlan best = ToPlan(root, judge, outcomes[0]);
    std::int64_t playouts = outcomes[0].playouts;
    for (std::size_t i = 1; i < outcomes.size(); ++i) {
        const ExpertPlan plan = ToPlan(root, judge, outcomes[i]);
        playouts += plan.playouts;
        if (LevelTally{plan.goalsMet, plan.score} > LevelTally{best.goalsMet, best.score}) best = plan;
    }
    best.playouts = playouts;
    return best;
}

PlanCheck PlayPlan(const Board& board, const std::vector<MoveRecord>& moves, const ExpertStart& start) {
    KOBBLE_ASSERT(!ScoresBySeats(start.mode));
    const bool level = start.mode == GameMode::Level;
    Game game;
    game.board = board;
    game.state.columnCount = CountNonEmptyColumns(board);
    if (level) {
        game.state.goals = start.goals;
        LevelStatistics& s = game.state.stats;
        s.levelScore = s.overallScore = game.state.score = start.score;
        s.levelSingles = game.state.singlesCount = start.singles;
        s.levelCombos = start.combos;
        s.levelBiggestCombo = start.biggestCombo;
        s.levelBiggestColumnBonus = start.biggestColumnBonus;
    } else {
        game.state.score = start.score;
        game.state.singlesCount = start.singles;
    }
    NullMoveView quiet;
    MoveContext context;
    context.mode = start.mode;
    context.frames = 0;
    PlanCheck check;
    for (const MoveRecord& m : moves) {
        if (!PieceAt(game.board, m.cell).IsUnselectedPiece()) {
            check.legal = false;
            break;
        }
        SelectAt(game, m.cell);
        ExecuteMove(game, context, quiet);
    }
    check.cleared = check.legal && IsBoardEmpty(game.board);
    if (check.cleared && level) {
        ApplyLevelNoSinglesBonus(game.state);
        check.goalsMet = GoalsMet(game.state);
    } else if (check.cleared) {
        ApplyPracticeNoSinglesBonus(game.state);
    }
    check.score = level ? game.state.stats.levelScore : game.state.score;
    return check;
}

}  // namespace kobble
