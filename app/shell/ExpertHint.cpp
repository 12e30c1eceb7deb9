// SPDX-License-Identifier: GPL-3.0-or-later
// The expert hint: the search on its own threads, paced by the window's thread through the game's
// clock, then the glide of the ordinary hint.
#include "app/shell/ExpertHint.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "app/core/App.h"
#include "app/core/BoardCursor.h"
#include "app/core/HintMark.h"
#include "app/core/ScreenMoveView.h"
#include "app/core/ScreenTable.h"
#include "app/core/Waits.h"
#include "computer/Hint.h"

namespace kobble {
namespace {

constexpr int kMaxHintThreads = 4;

// The hand-over between the window's thread and the search threads. A search thread reports each
// chunk of trial games it completes and may go on past chunk k + 1 only once the window has
// allowed it; the window allows the next chunk after each step of the clock, once every thread has
// completed the current one.
class Pace {
public:
    explicit Pace(int threads) : completed_(static_cast<std::size_t>(threads), 0) {}

    // A search thread has completed chunk k; waits for the window's word. True: go on.
    bool Completed(int thread, std::int64_t k) {
        std::unique_lock lock(mutex_);
        completed_[static_cast<std::size_t>(thread)] = k;
        changed_.notify_all();
        changed_.wait(lock, [&] { return allowed_ >= k || stopped_; });
        return allowed_ >= k;
    }

    // A search thread has ended.
    void Ended(int thread) {
        std::lock_guard lock(mutex_);
        completed_[static_cast<std::size_t>(thread)] = kEnded;
        ended_ = true;
        changed_.notify_all();
    }

    // Waits until every search thread has completed chunk k; false once one has ended instead.
    bool AwaitChunk(std::int64_t k) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] {
            return ended_ || std::all_of(completed_.begin(), completed_.end(), [&](std::int64_t c) { return c >= k; });
        });
        return !ended_;
    }

    void Allow(std::int64_t k) {
        std::lock_guard lock(mutex_);
        allowed_ = k;
        changed_.notify_all();
    }

    // No chunk beyond those allowed: the threads end after the chunk they are playing.
    void Stop() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

    // Nothing more at all: the hint is given up or the program ends.
    void Cancel() {
        std::lock_guard lock(mutex_);
        allowed_ = 0;
        stopped_ = true;
        changed_.notify_all();
    }

private:
    static constexpr std::int64_t kEnded = INT64_MAX;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<std::int64_t> completed_;
    std::int64_t allowed_ = 1;  // the first two chunks need no word
    bool stopped_ = false;
    bool ended_ = false;
};

// One search thread's budget: a word from the window at the end of every chunk.
class PacedBudget final : public SearchBudget {
public:
    PacedBudget(Pace& pace, int thread) : pace_(pace), thread_(thread) {}
    bool Continue(std::int64_t playouts) override {
        return playouts % kHintChunkPlayouts != 0 || pace_.Completed(thread_, playouts / kHintChunkPlayouts);
    }
    void End() override { pace_.Ended(thread_); }

private:
    Pace& pace_;
    int thread_;
};

// Cancels the search when the thinking is left early (Escape, or the program ending).
struct CancelOnLeave {
    Pace& pace;
    ~CancelOnLeave() { pace.Cancel(); }
};

// An Escape held during the thinking gives the hint up; the key goes with it.
bool TakeEscape(App& app) {
    auto& held = app.heldInput.events;
    const auto escape = std::find_if(held.begin(), held.end(), [](const Event& e) {
        return e.kind == Event::Kind::KeyDown && e.key.key == Key::Escape;
    });
    if (escape == held.end()) return false;
    held.erase(escape);
    return true;
}

// The best line from the board into `plan`, or nothing when Escape gave the hint up. The sequence
// waits in steps of the game's clock meanwhile; input is held for afterwards.
Sequence Think(App& app, const Board board, const ExpertStart start, std::optional<ExpertPlan>& result) {
    const int threads = HintThreads();
    Pace pace(threads);
    std::vector<std::unique_ptr<SearchBudget>> owned;
    std::vector<SearchBudget*> budgets;
    for (int t = 0; t < threads; ++t) {
        owned.push_back(std::make_unique<PacedBudget>(pace, t));
        budgets.push_back(owned.back().get());
    }
    ExpertPlan plan;
    std::jthread search([&] { plan = FindExpertPlanThreaded(board, start, budgets); });
    CancelOnLeave leave{pace};
    const std::uint64_t end = app.platform.Now() + kHintThinkMs;
    for (std::int64_t k = 1;; ++k) {
        co_await Pause(app, kHintStepMs, StaleInput::Keep);
        if (TakeEscape(app)) co_return;
        if (!pace.AwaitChunk(k) || app.platform.Now() >= end) break;
        pace.Allow(k + 1);
    }
    pace.Stop();
    search.join();
    result = plan;
}

Sequence PlayExpertHint(App& app, Game& game, PanelMode panel) {
    ScreenMoveView view(app, game, panel);
    DropSelection(game.board, view);
    game.state.selectedComboSize = game.state.selectedComboColumns = 0;
    view.DrawScores();
    co_await view.Show();
    std::optional<ExpertPlan> plan;
    co_await Think(app, game.board, HintStart(game, panel == PanelMode::Level), plan);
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

ExpertStart HintStart(const Game& game, bool level) {
    const GameState& s = game.state;
    ExpertStart start;
    if (level) {
        start.mode = ExpertStart::Mode::Level;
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
    if (!screen.expertHint || game == nullptr || !BoardInPlay(app)) return;
    Play(app, PlayExpertHint(app, *game, screen.panel));
}

}  // namespace kobble
