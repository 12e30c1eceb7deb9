// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool solve: the expert search's best line for a board, with its score.
#include <memory>
#include <map>
#include <optional>

#include "cli/ToolCommands.h"
#include "cli/JsonOutput.h"
#include "cli/RulesArgs.h"
#include "computer/ExpertSearch.h"
#include "platform/SearchClocks.h"

namespace kobble::cli {
namespace {

// Runs the expert search on one board and prints the best line found, with its score, as JSON.
// RunSolve checks the options before any searching starts: ParseBudget collects the limits, and
// MakeBudget turns them into one budget for each thread. FindExpertPlanThreaded then searches from
// a practice or level start, and level mode adds its goals to the output.
constexpr int kDefaultCpuMs = 300;
constexpr int kMaxThreads = 64;

// What bounds each search thread, from the options.
struct BudgetOptions {
    // An empty limit means the option was not given, which ParseBudget and MakeBudget both rely
    // on.
    std::optional<int> cpuMs;
    std::optional<int> wallMs;
    std::optional<int> playouts;
    int threads = 1;
};

Result<BudgetOptions> ParseBudget(Options& options) {
    struct Bound {
        const char* name;
        int low, high;
        // Names the field that receives the number, so one loop can check and store all three
        // options.
        std::optional<int> BudgetOptions::*value;
    };
    BudgetOptions b;
    for (const Bound& bound : {Bound{"cpu-ms", 1, 600000, &BudgetOptions::cpuMs},
                               Bound{"ms", 1, 600000, &BudgetOptions::wallMs},
                               Bound{"playouts", 1, 100000000, &BudgetOptions::playouts}}) {
        if (!options.count(bound.name)) continue;
        const Result<int> v = ParseInt(options[bound.name], bound.low, bound.high);
        if (!v.ok())
            return Fail(std::string("--") + bound.name + " must be " + std::to_string(bound.low) + ".." +
                        std::to_string(bound.high));
        b.*bound.value = v.value();
    }
    // The two clocks exclude each other, but --playouts may be combined with either.
    if (b.cpuMs && b.wallMs) return Fail("--cpu-ms and --ms cannot be given together");
    if (options.count("threads")) {
        const Result<int> threads = ParseInt(options["threads"], 1, kMaxThreads);
        if (!threads.ok()) return Fail("--threads must be 1.." + std::to_string(kMaxThreads));
        b.threads = threads.value();
    }
    // Nothing given: 300 ms of CPU time, what the figures of the game's hint are measured by.
    if (!b.cpuMs && !b.wallMs && !b.playouts) b.cpuMs = kDefaultCpuMs;
    return b;
}

// With a clock, a playout count is a second limit: --cpu-ms 500 --playouts 1000 gives one
// ClockBudget holding both. The last case, without a clock, relies on ParseBudget having made sure
// that a playout count is then present; otherwise the limit would be INT64_MAX.
std::unique_ptr<SearchBudget> MakeBudget(const BudgetOptions& b) {
    // Not value_or(INT64_MAX): on an optional<int> that would narrow to -1 and stop the search at once.
    const std::int64_t playouts = b.playouts ? std::int64_t{*b.playouts} : INT64_MAX;
    if (b.cpuMs) return std::make_unique<ClockBudget>(ThreadCpuMicroseconds, *b.cpuMs, playouts);
    if (b.wallMs) return std::make_unique<ClockBudget>(WallMicroseconds, *b.wallMs, playouts);
    return std::make_unique<PlayoutBudget>(playouts);
}

}  // namespace

int RunSolve(const std::vector<std::string>& args) {
    Result<Options> parsed =
        ParseOptions(args, {"board", "mode", "level", "cpu-ms", "ms", "playouts", "threads", "seed"});
    if (!parsed.ok()) return ToolError("solve", parsed.reason());
    Options& options = parsed.value();
    if (!options.count("board")) return ToolError("solve", "--board is required");
    const Result<Board> board = ParseBoardOption(options["board"]);
    if (!board.ok()) return ToolError("solve", board.reason());
    const std::string mode = options.count("mode") ? options["mode"] : "practice";
    if (mode != "practice" && mode != "level") return ToolError("solve", "--mode must be practice or level");
    int level = 1;
    if (options.count("level")) {
        const Result<int> given = ParseInt(options["level"], 1, 1000000);
        // One message covers two mistakes: "--mode practice --level 3" is refused although 3 is in
        // range.
        if (mode != "level" || !given.ok()) return ToolError("solve", "--level must be 1..1000000, with --mode level");
        level = given.value();
    }
    const Result<BudgetOptions> budget = ParseBudget(options);
    if (!budget.ok()) return ToolError("solve", budget.reason());
    // Stays empty without --seed, which the search can tell apart from a given seed of 0.
    std::optional<std::uint32_t> seed;
    if (options.count("seed")) {
        const Result<int> s = ParseInt(options["seed"], 0, 2147483647);
        if (!s.ok()) return ToolError("solve", "--seed must be 0..2147483647");
        // The range check has ruled out negative numbers, so the cast keeps the value.
        seed = static_cast<std::uint32_t>(s.value());
    }

    // Owns the budgets for the whole search, while the second list holds plain pointers to them.
    // Growing this vector moves the unique_ptrs but not the budgets, so those pointers stay valid.
    std::vector<std::unique_ptr<SearchBudget>> owned;
    std::vector<SearchBudget*> budgets;
    for (int i = 0; i < budget.value().threads; ++i) {
        owned.push_back(MakeBudget(budget.value()));
        budgets.push_back(owned.back().get());
    }
    const ExpertStart start = mode == "level" ? LevelStart(level) : ExpertStart{};
    const ExpertPlan plan = FindExpertPlanThreaded(board.value(), start, budgets, seed);

    Json moves = Json::array();
    for (const MoveRecord& m : plan.moves) moves.push_back({{"column", m.cell.column}, {"row", m.cell.row}});
    Json out;
    out["mode"] = mode;
    if (mode == "level") {
        out["level"] = level;
        out["goalsMet"] = plan.goalsMet;
        out["qualified"] = plan.goalsMet == 5;
    }
    out["score"] = plan.score;
    out["playouts"] = plan.playouts;
    out["moves"] = moves;
    PrintJson(out, false);
    return 0;
}

}  // namespace kobble::cli
