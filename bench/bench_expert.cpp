// SPDX-License-Identifier: GPL-3.0-or-later
// The expert search on the benchmark boards (random boards dealt from the seeds 1, 2, 3 ...).
//
// BM_ExpertShare/<ms>: at 30, 100, 300 and 1000 ms of one thread's CPU, the average Practice score,
// its share of the reference lines' average and the trial games per second of CPU. The reference
// lines are the same search given far more CPU time on each board (the file's header says how
// much); they are costly, so they are made once and kept in bench/fixtures/expert_reference.txt,
// and every one is replayed through the game's rules before it is trusted.
// BM_ExpertDecision: the expert plan in a fixed number of trial games against the greedy hint.
//
//   bench_expert                         the share table on the first few boards (the CI run)
//   bench_expert --boards=all            the share table on every reference board (by hand)
//   ... --search-seed=N                  the searches seeded N, N+1 ... instead of from their boards
//   bench_expert --make-reference=FILE [--reference-ms=N] [--reference-boards=FIRST-LAST]
//                                        writes the reference lines (N ms of CPU per board, by
//                                        default 100 times the hint's 300 ms), keeping a board's
//                                        line from the current reference file where it scores more
#include <benchmark/benchmark.h>

#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "computer/ExpertSearch.h"
#include "computer/Strategies.h"
#include "platform/SearchClocks.h"
#include "rules/Deal.h"
#include "rules/Move.h"
#include "rules/Scoring.h"

namespace {

using kobble::Board;
using kobble::MoveRecord;

constexpr int kGreedyBoards = 200;
constexpr int kReferenceBoards = 30;
constexpr int kDefaultReferenceMs = 30000;  // 100 times the hint's 300 ms
// The CI run: every budget, on few boards, so that the whole run costs seconds of CPU.
constexpr int kQuickBoards = 5;
constexpr int kBudgetsMs[] = {30, 100, 300, 1000};

Board DealtBoard(std::uint32_t seed) {
    std::mt19937 rng(seed);
    Board board;
    kobble::DealRandomBoard(board, rng);
    return board;
}

// ---- the reference lines: "<board digits> <score> <column>,<row>;<column>,<row>;..." a line ----

struct Reference {
    Board board;
    int score = 0;
    std::vector<MoveRecord> moves;
};

std::string MovesText(const std::vector<MoveRecord>& moves) {
    std::string text;
    for (const MoveRecord& m : moves) {
        if (!text.empty()) text += ';';
        text += std::to_string(m.cell.column) + ',' + std::to_string(m.cell.row);
    }
    return text;
}

std::optional<std::vector<MoveRecord>> ParseMoves(const std::string& text) {
    std::vector<MoveRecord> moves;
    std::istringstream in(text);
    for (std::string move; std::getline(in, move, ';');) {
        int column = 0;
        int row = 0;
        char comma = 0;
        std::istringstream cell(move);
        if (!(cell >> column >> comma >> row) || comma != ',' || !cell.eof()) return std::nullopt;
        moves.push_back({{column, row}, kobble::kSeat1});
    }
    return moves;
}

// One line of the file, trusted only when its moves replay to its score and clear the board.
std::optional<Reference> ParseReference(const std::string& line) {
    std::istringstream in(line);
    std::string digits;
    std::string moves;
    Reference r;
    if (!(in >> digits >> r.score >> moves)) return std::nullopt;
    const kobble::Result<Board> board = kobble::ParseBoardDigits(digits);
    const std::optional<std::vector<MoveRecord>> parsed = ParseMoves(moves);
    if (!board.ok() || !parsed) return std::nullopt;
    r.board = board.value();
    r.moves = *parsed;
    const kobble::PlanCheck check = kobble::PlayPlan(r.board, r.moves);
    if (!check.legal || !check.cleared || check.score != r.score) return std::nullopt;
    return r;
}

std::optional<std::vector<Reference>> ReadReferences(const std::string& path) {
    std::ifstream in(path);
    if (!in) return std::nullopt;
    std::vector<Reference> references;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::optional<Reference> r = ParseReference(line);
        if (!r) {
            std::cerr << path << ": a reference line that does not replay to its score: " << line.substr(0, 120)
                      << "\n";
            return std::nullopt;
        }
        references.push_back(std::move(*r));
    }
    return references;
}

// The reference line of each board from `first` to `last`: the search's line in `ms` of CPU, or the
// line already known for that board (`known`) when it scores more, so that the file keeps the best
// line known.
int MakeReferences(const std::string& path, int ms, int first, int last, const std::vector<Reference>& known) {
    std::ofstream out(path);
    if (!out) {
        std::cerr << "cannot write " << path << "\n";
        return 1;
    }
    out << "# The best lines known on the benchmark boards (dealt from the seeds " << first << ".." << last
        << "): the expert search's in " << ms << " ms of one thread's CPU, or an earlier reference line where that\n"
        << "# scored more.\n"
        << "# Made by: bench_expert --make-reference=FILE --reference-ms=" << ms << "\n"
        << "# <board digits> <Practice score> <column>,<row>;...\n";
    for (int seed = first; seed <= last; ++seed) {
        const Board board = DealtBoard(static_cast<std::uint32_t>(seed));
        kobble::ClockBudget budget(kobble::ThreadCpuMicroseconds, ms);
        const kobble::ExpertPlan plan = kobble::FindExpertPlan(board, {}, budget);
        Reference best{board, plan.score, plan.moves};
        for (const Reference& r : known)
            if (r.board == board && r.score > best.score) best = r;
        out << kobble::BoardDigits(board) << ' ' << best.score << ' ' << MovesText(best.moves) << '\n' << std::flush;
        std::cerr << "board " << seed << ": " << plan.score << " (" << plan.playouts << " trial games), kept "
                  << best.score << "\n";
    }
    return out ? 0 : 1;
}

// ---- the share of the reference at a budget of CPU time ----

// searchSeed: by default every board's search seeds itself from the board; a number N gives board i
// the seed N + i instead, to see how much of a figure is the luck of the default seeds.
void BM_ExpertShare(benchmark::State& state, const std::vector<Reference>* references, int ms,
                    std::optional<std::uint32_t> searchSeed) {
    double score = 0;
    double reference = 0;
    std::int64_t playouts = 0;
    std::int64_t cpu = 0;
    size_t played = 0;
    for (auto _ : state) {
        const size_t index = played % references->size();
        const Reference& r = (*references)[index];
        const std::optional<std::uint32_t> seed =
            searchSeed ? std::optional(*searchSeed + static_cast<std::uint32_t>(index)) : std::nullopt;
        kobble::ClockBudget budget(kobble::ThreadCpuMicroseconds, ms);
        const std::int64_t begin = kobble::ThreadCpuMicroseconds();
        const kobble::ExpertPlan plan = kobble::FindExpertPlan(r.board, {}, budget, seed);
        cpu += kobble::ThreadCpuMicroseconds() - begin;
        state.PauseTiming();
        const kobble::PlanCheck check = kobble::PlayPlan(r.board, plan.moves);
        if (!check.legal || !check.cleared || check.score != plan.score) state.SkipWithError("plan does not replay");
        score += check.score;
        reference += r.score;
        playouts += plan.playouts;
        ++played;
        state.ResumeTiming();
    }
    if (played == 0) return;
    state.counters["boards"] = static_cast<double>(played);
    state.counters["avg_score"] = score / static_cast<double>(played);
    state.counters["ref_avg"] = reference / static_cast<double>(played);
    state.counters["share"] = reference != 0 ? score / reference : 0;
    state.counters["games_per_cpu_s"] = cpu > 0 ? static_cast<double>(playouts) * 1e6 / static_cast<double>(cpu) : 0;
}

// ---- the expert plan against the greedy hint ----

// The greedy hint followed to the end of a Practice game.
int GreedyScore(const Board& board) {
    kobble::Game game;
    game.board = board;
    kobble::NullMoveView quiet;
    kobble::MoveContext context;
    context.frames = 0;
    while (!kobble::IsBoardEmpty(game.board)) {
        kobble::SelectAt(game, kobble::ChooseMove(game.board, game.seats, kobble::kSeat1, kobble::Strategy::Greedy));
        kobble::ExecuteMove(game, context, quiet);
    }
    kobble::ApplyPracticeNoSinglesBonus(game.state);
    return game.state.score;
}

void BM_ExpertDecision(benchmark::State& state) {
    std::vector<Board> boards;
    for (int seed = 1; seed <= kGreedyBoards; ++seed) boards.push_back(DealtBoard(static_cast<std::uint32_t>(seed)));
    double expert = 0;
    double greedy = 0;
    int played = 0;
    for (auto _ : state) {
        const Board& board = boards[played % kGreedyBoards];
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

BENCHMARK(BM_ExpertDecision)->Iterations(kGreedyBoards)->Unit(benchmark::kMillisecond);

std::optional<int> OptionValue(const std::string& arg, const std::string& name) {
    if (arg.rfind(name, 0) != 0) return std::nullopt;
    try {
        const int value = std::stoi(arg.substr(name.size()));
        if (value > 0) return value;
    } catch (const std::exception&) {
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    std::optional<std::string> makeReference;
    int referenceMs = kDefaultReferenceMs;
    int firstBoard = 1;
    int lastBoard = kReferenceBoards;
    bool allBoards = false;
    std::optional<std::uint32_t> searchSeed;
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--make-reference=", 0) == 0) {
            makeReference = arg.substr(std::string("--make-reference=").size());
        } else if (const std::optional<int> ms = OptionValue(arg, "--reference-ms=")) {
            if (*ms < 1) {
                std::cerr << "--reference-ms must be a positive number of milliseconds\n";
                return 2;
            }
            referenceMs = *ms;
        } else if (arg.rfind("--reference-boards=", 0) == 0) {
            char dash = 0;
            std::istringstream range(arg.substr(std::string("--reference-boards=").size()));
            if (!(range >> firstBoard >> dash >> lastBoard) || dash != '-' || !range.eof() || firstBoard < 1 ||
                lastBoard < firstBoard) {
                std::cerr << "--reference-boards takes FIRST-LAST, board numbers from 1\n";
                return 2;
            }
        } else if (arg.rfind("--search-seed=", 0) == 0) {
            const std::optional<int> seed = OptionValue(arg, "--search-seed=");
            if (!seed || *seed < 1) {
                std::cerr << "--search-seed takes a positive number\n";
                return 2;
            }
            searchSeed = static_cast<std::uint32_t>(*seed);
        } else if (arg == "--boards=all") {
            allBoards = true;
        } else {
            rest.push_back(argv[i]);
        }
    }
    const std::optional<std::vector<Reference>> read = ReadReferences(KOBBLE_BENCH_FIXTURES "/expert_reference.txt");
    if (makeReference)
        return MakeReferences(*makeReference, referenceMs, firstBoard, lastBoard, read.value_or(std::vector<Reference>{}));

    int restCount = static_cast<int>(rest.size());
    benchmark::Initialize(&restCount, rest.data());
    if (benchmark::ReportUnrecognizedArguments(restCount, rest.data())) return 2;

    if (!read || read->empty()) {
        std::cerr << "the reference lines are missing or broken: make them with --make-reference\n";
        return 1;
    }
    std::vector<Reference> references = *read;
    if (!allBoards && references.size() > static_cast<size_t>(kQuickBoards)) references.resize(kQuickBoards);
    for (const int ms : kBudgetsMs) {
        benchmark::RegisterBenchmark(("BM_ExpertShare/" + std::to_string(ms) + "ms_cpu").c_str(), BM_ExpertShare,
                                     &references, ms, searchSeed)
            ->Iterations(static_cast<benchmark::IterationCount>(references.size()))
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
