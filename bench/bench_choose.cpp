// SPDX-License-Identifier: GPL-3.0-or-later
// ChooseMove on full random boards, one benchmark per strategy.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "computer/Strategies.h"
#include "rules/Deal.h"

namespace {

void BM_ChooseMove(benchmark::State& state) {
    const int strategy = static_cast<int>(state.range(0));
    std::mt19937 rng(12345);
    std::vector<kobble::Board> boards(64);
    for (kobble::Board& board : boards) kobble::DealRandomBoard(board, rng);
    kobble::Seats seats;  // every seat a look-ahead computer, so strategy 4 looks ahead
    seats.playerCount = 4;
    for (kobble::Seat s : kobble::AllSeats()) seats[s].kind = kobble::SeatKind::Computer(kobble::Strategy::LookAhead);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(kobble::ChooseMove(boards[i++ % boards.size()], seats, kobble::kSeat1, *kobble::StrategyFromNumber(strategy)));
    }
}

BENCHMARK(BM_ChooseMove)->DenseRange(1, 4)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
