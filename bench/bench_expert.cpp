// The expert search against the greedy hint: 200 random boards (fixed seeds), each played out once
// by strategy 1 (the hint's choice at every move) and once by the expert plan found from the deal.
// Prints the time of one expert decision and the two average Practice scores with their ratio.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "computer/ExpertSearch.h"
#include "computer/Strategies.h"
#include "rules/Deal.h"
#include "rules/Move.h"
#include "rules/Scoring.h"

namespace {

constexpr int kBoards = 200;

std::vector<kobble::Board> Boards() {
    std::vector<kobble::Board> boards(kBoards);
    std::uint32_t seed = 1;
    for (kobble::Board& board : boards) {
        std::mt19937 rng(seed++);
        kobble::DealRandomBoard(board, rng);
    }
    return boards;
}

// The greedy hint followed to the end of a Practice game.
int GreedyScore(const kobble::Board& board) {
    kobble::Game game;
    game.board = board;
    kobble::NullMoveView quiet;
    kobble::MoveContext context;
    context.frames = 0;
    while (!kobble::IsBoardEmpty(game.board)) {
        const kobble::ChosenCell cell = kobble::ChooseMove(game.board, game.seats, kobble::Orange, 1);
        kobble::SelectAt(game, cell.column, cell.row);
        kobble::ExecuteMove(game, context, quiet);
    }
    kobble::ApplyPracticeNoSinglesBonus(game.state);
    return game.state.score;
}

void BM_ExpertDecision(benchmark::State& state) {
    const std::vector<kobble::Board> boards = Boards();
    double expert = 0;
    double greedy = 0;
    int played = 0;
    for (auto _ : state) {
        const kobble::Board& board = boards[played % kBoards];
        kobble::PlayoutBudget budget(6000);
        const kobble::ExpertPlan plan = kobble::FindExpertPlan(board, {}, budget);
        state.PauseTiming();
        const kobble::PlanCheck check = kobble::PlayPlan(board, plan.moves);
        if (!check.legal || !check.cleared || check.score != plan.score) state.SkipWithError("plan does not replay");
        expert += check.score;
        greedy += GreedyScore(board);
        ++played;
        state.ResumeTiming();
    }
    state.counters["expert_avg"] = expert / played;
    state.counters["greedy_avg"] = greedy / played;
    state.counters["ratio"] = greedy != 0 ? expert / greedy : 0;
    state.counters["playouts"] = 6000;
}

BENCHMARK(BM_ExpertDecision)->Iterations(kBoards)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
