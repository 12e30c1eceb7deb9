// SPDX-License-Identifier: GPL-3.0-or-later
// The expert hint: the search as a background job the event loop waits for, then the glide of the
// ordinary hint.
#include "app/shell/ExpertHint.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "app/core/App.h"
#include "app/core/BoardCursor.h"
#include "app/core/HintMark.h"
#include "app/core/Jobs.h"
#include "app/core/ScreenMoveView.h"
#include "app/core/ScreenTable.h"
#include "app/core/Waits.h"
#include "computer/Hint.h"

namespace kobble {
namespace {

constexpr int kMaxHintThreads = 4;

// One search thread's budget: kHintPlayoutsPerThread trial games, fewer once the job is cancelled
// (the search then hands back the best line it has). Each game counts in the job's progress.
class HintBudget final : public SearchBudget {
public:
    explicit HintBudget(JobContext job) : job_(job) {}
    bool Continue(std::int64_t playouts) override {
        job_.progress.fetch_add(1, std::memory_order_relaxed);
        return playouts < kHintPlayoutsPerThread && !job_.stop.stop_requested();
    }

private:
    JobContext job_;
};

// The best line from the board into `result`, or nothing when Escape gave the hint up. Input that
// arrives meanwhile is held for afterwards.
Sequence Think(App& app, const Board board, const ExpertStart start, std::optional<ExpertPlan>& result) {
    const std::uint64_t end = app.platform.Now() + kHintThinkMs;
    Job<ExpertPlan> job(app.platform, [board, start](JobContext context) { return SearchHint(board, start, context); });
    if ((co_await JobEnd(app, job, end)).givenUp) co_return;
    if (!job.Done()) {
        // Time is up: the search stops after the trial game it is playing, with its best line.
        app.platform.Verbose("expert hint: time up after " + std::to_string(job.Progress()) + " trial games");
        job.Cancel();
        if ((co_await JobEnd(app, job)).givenUp) co_return;
    }
    result = job.Take();
}

Sequence PlayExpertHint(App& app, Game& game, GameMode mode) {
    ScreenMoveView view(app, game, mode);
    DropSelection(game.board, view);
    game.state.selectedComboSize = game.state.selectedComboColumns = 0;
    view.DrawScores();
    co_await view.Show();
    std::optional<ExpertPlan> plan;
    co_await Think(app, game.board, HintStart(game, mode), plan);
    if (!plan || plan->moves.empty()) co_return;
    const MoveRecord first = plan->moves.front();
    co_await view.Glide(first.cell, kHintPointer);
    // The keyboard's cursor goes to the move too, so that Space plays it (drawn before the mark's
    // pixels are saved, so that lifting the mark leaves the cursor).
    PutBoardCursor(app, game.board, first.cell);
    LeaveHintMark(app, first.cell);
}

}  // namespace

int HintThreads() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMaxHintThreads);
}

ExpertPlan SearchHint(const Board& board, const ExpertStart& start, JobContext job) {
    std::vector<HintBudget> owned(static_cast<std::size_t>(HintThreads()), HintBudget(job));
    std::vector<SearchBudget*> budgets;
    for (HintBudget& budget : owned) budgets.push_back(&budget);
    return FindExpertPlanThreaded(board, start, budgets);
}

ExpertStart HintStart(const Game& game, GameMode mode) {
    const GameState& s = game.state;
    ExpertStart start;
    if (mode == GameMode::Level) {
        start.mode = GameMode::Level;
        start.score = s.stats.levelScore;
        start.singles = s.stats.levelSingles;
        start.combos = s.stats.levelCombos;
        start.biggestCombo = s.stats.levelBiggestCombo;
        start.biggestColumnBonus = s.stats.levelBiggestColumnBonus;
        start.goals = s.goals;
    } else {
        start.score = s.score;
        start.singles = s.singlesCount;
    }
    return start;
}

void ShowExpertHint(App& app) {
    const ScreenEntry& screen = CurrentScreen(app);
    Game* game = ShownGame(app);
    if (!screen.expertHint || !screen.mode || game == nullptr || !BoardInPlay(app)) return;
    Play(app, PlayExpertHint(app, *game, *screen.mode));
}

}  // namespace kobble
