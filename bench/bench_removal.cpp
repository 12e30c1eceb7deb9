// SPDX-License-Identifier: GPL-3.0-or-later
// The removal animation of a five-piece Combo on the real drawing code, with sleeps that really
// sleep: its duration over the sleep-only 44 x 5 ms shows what drawing adds (counter "ratio").
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "SleepingPlatform.h"
#include "app/core/App.h"
#include "app/shell/Screens.h"
#include "app/core/ScreenMoveView.h"
#include "app/core/Waits.h"
#include "rules/Move.h"
#include "ui/GameScreens.h"

namespace {

using Clock = std::chrono::steady_clock;

using kobble::bench::SleepingPlatform;

// Times the animation alone as it is shown: from the Combo's sound (just before the first frame) to
// the score lines drawn right after the board's redraw.
class TimedView : public kobble::ScreenMoveView {
public:
    using ScreenMoveView::ScreenMoveView;
    Clock::time_point start;
    Clock::time_point end;

protected:
    void ShowSound(kobble::SoundEffect) override { start = Clock::now(); }
    void ShowScores(const kobble::Game&) override { end = Clock::now(); }
};

// An orange five along the bottom row; the rest of the board full, so the frames draw among pieces.
kobble::Board FullBoardWithFive() {
    kobble::Board board;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) board[c][r] = *kobble::Piece::FromCode(2 + (c + r) % 3);
    for (int c = 1; c <= 5; ++c) board[c][10] = kobble::Piece::Of(kobble::Colour::Orange);
    return board;
}

void BM_RemovalAnimation(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    SleepingPlatform platform(KOBBLE_TEST_RESOURCES, scale);
    kobble::App app(platform, kobble::AppConfig{1, "", std::filesystem::temp_directory_path(), KOBBLE_TEST_RESOURCES},
                    kobble::TheShell());
    const double sleepOnly = kobble::kShownMoveFrames * kobble::RemovalPauseMs(5, false) / 1000.0;
    double ratioSum = 0;
    for (auto _ : state) {
        app.practice.game = kobble::Game{};
        app.practice.game.board = FullBoardWithFive();
        kobble::DrawBoard(platform.WindowCanvas(), app.practice.game.board);
        kobble::SelectAt(app.practice.game, kobble::kBottomLeft);
        TimedView view(app, app.practice.game, kobble::GameMode::Practice);
        kobble::ExecuteMove(app.practice.game, {kobble::GameMode::Practice, kobble::kSeat1, kobble::kShownMoveFrames, false}, view);
        kobble::Play(app, view.Show());
        kobble::bench::RunSequences(app);
        const double seconds = std::chrono::duration<double>(view.end - view.start).count();
        state.SetIterationTime(seconds);
        ratioSum += seconds / sleepOnly;
    }
    state.counters["ratio"] = ratioSum / static_cast<double>(state.iterations());
}

// The same 44 sleeps without drawing: how much of the ratio the system's timer slack alone makes.
void BM_SleepsAlone(benchmark::State& state) {
    const int pause = kobble::RemovalPauseMs(5, false);
    double ratioSum = 0;
    for (auto _ : state) {
        const double seconds = kobble::bench::TimeSleeps(kobble::kShownMoveFrames, pause);
        state.SetIterationTime(seconds);
        ratioSum += seconds / (kobble::kShownMoveFrames * pause / 1000.0);
    }
    state.counters["ratio"] = ratioSum / static_cast<double>(state.iterations());
}

BENCHMARK(BM_SleepsAlone)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemovalAnimation)->Arg(1)->Arg(3)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
