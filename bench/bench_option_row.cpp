// SPDX-License-Identifier: GPL-3.0-or-later
// A changed option row on the options screen at scale 3, with sleeps that really sleep: its real
// time over the 52 pauses alone (counter "ratio") shows how long the animation holds input beyond
// its own pauses. Goal: under 1.15. Printed, never asserted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "SleepingPlatform.h"
#include "app/core/App.h"
#include "app/shell/Screens.h"
#include "app/core/Waits.h"
#include "app/screens/options/OptionsScreen.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_ToggleOptionRow(benchmark::State& state) {
    const bool fast = state.range(0) == 1;
    kobble::bench::SleepingPlatform platform(KOBBLE_TEST_RESOURCES, 3);
    kobble::App app(platform, kobble::AppConfig{1, "", std::filesystem::temp_directory_path(), KOBBLE_TEST_RESOURCES},
                    kobble::TheShell());
    app.settings.options.fastAnimation = fast;
    kobble::DrawOptions(app);
    kobble::bench::RunSequences(app);
    const double sleepOnly = kobble::OptionToggleFrames * kobble::OptionRowPauseMs(fast) / 1000.0;
    double ratioSum = 0;
    for (auto _ : state) {
        app.settings.options.soundOn = !app.settings.options.soundOn;
        const Clock::time_point start = Clock::now();
        kobble::Play(app, kobble::ToggleOptionRow(app, kobble::OptionRow::Sound));
        kobble::bench::RunSequences(app);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(seconds);
        ratioSum += seconds / sleepOnly;
    }
    state.counters["ratio"] = ratioSum / static_cast<double>(state.iterations());
}

// The same 52 pauses without drawing: the part of the ratio that the timer slack alone makes.
void BM_RowSleepsAlone(benchmark::State& state) {
    const int pause = kobble::OptionRowPauseMs(state.range(0) == 1);
    double ratioSum = 0;
    for (auto _ : state) {
        const double seconds = kobble::bench::TimeSleeps(kobble::OptionToggleFrames, pause);
        state.SetIterationTime(seconds);
        ratioSum += seconds / (kobble::OptionToggleFrames * pause / 1000.0);
    }
    state.counters["ratio"] = ratioSum / static_cast<double>(state.iterations());
}

// Arg 0: Normal (7 ms pauses), 1: Fast (2 ms).
BENCHMARK(BM_RowSleepsAlone)->Arg(0)->Arg(1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ToggleOptionRow)->Arg(0)->Arg(1)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
