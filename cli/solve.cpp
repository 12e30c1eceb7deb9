// kobble-tool solve: the expert search's best line for a board, with its score.
#include <memory>
#include <map>
#include <optional>

#include "cli/Commands.h"
#include "cli/JsonOutput.h"
#include "cli/RulesArgs.h"
#include "computer/ExpertSearch.h"
#include "platform/SearchClocks.h"

namespace kobble::cli {
namespace {

constexpr int kDefaultCpuMs = 300;
constexpr int kMaxThreads = 64;

// What bounds each search thread, from the options.
struct BudgetOptions {
    std::optional<int> cpuMs;
    std::optional<int> wallMs;
    std::optional<int> playouts;
    int threads = 1;
};

bool ParseBudget(std::map<std::string, std::string>& options, BudgetOptions& b, std::string& error) {
    struct Bound {
        const char* name;
        int low, high;
        std::optional<int>* value;
    };
    for (const Bound& bound : {Bound{"cpu-ms", 1, 600000, &b.cpuMs}, Bound{"ms", 1, 600000, &b.wallMs},
                               Bound{"playouts", 1, 100000000, &b.playouts}}) {
        if (!options.count(bound.name)) continue;
        int v = 0;
        if (!ParseInt(options[bound.name], bound.low, bound.high, v)) {
            error = std::string("--") + bound.name + " must be " + std::to_string(bound.low) + ".." +
                    std::to_string(bound.high);
            return false;
        }
        *bound.value = v;
    }
    if (b.cpuMs && b.wallMs) {
        error = "--cpu-ms and --ms cannot be given together";
        return false;
    }
    if (options.count("threads") && !ParseInt(options["threads"], 1, kMaxThreads, b.threads)) {
        error = "--threads must be 1.." + std::to_string(kMaxThreads);
        return false;
    }
    // Nothing given: 300 ms of CPU time, what the figures of the game's hint are measured by.
    if (!b.cpuMs && !b.wallMs && !b.playouts) b.cpuMs = kDefaultCpuMs;
    return true;
}

std::unique_ptr<SearchBudget> MakeBudget(const BudgetOptions& b) {
    const std::int64_t playouts = b.playouts.value_or(INT64_MAX);
    if (b.cpuMs) return std::make_unique<ClockBudget>(ThreadCpuMicroseconds, *b.cpuMs, playouts);
    if (b.wallMs) return std::make_unique<ClockBudget>(WallMicroseconds, *b.wallMs, playouts);
    return std::make_unique<PlayoutBudget>(playouts);
}

}  // namespace

int RunSolve(const std::vector<std::string>& args) {
    std::map<std::string, std::string> options;
    std::string error;
    if (!ParseOptions(args, {"board", "mode", "level", "cpu-ms", "ms", "playouts", "threads", "seed"}, options, error))
        return Fail("solve", error);
    if (!options.count("board")) return Fail("solve", "--board is required");
    Board board;
    if (!ParseBoardOption(options["board"], board, error)) return Fail("solve", error);
    const std::string mode = options.count("mode") ? options["mode"] : "practice";
    if (mode != "practice" && mode != "level") return Fail("solve", "--mode must be practice or level");
    int level = 1;
    if (options.count("level") && (mode != "level" || !ParseInt(options["level"], 1, 1000000, level)))
        return Fail("solve", "--level must be 1..1000000, with --mode level");
    BudgetOptions budget;
    if (!ParseBudget(options, budget, error)) return Fail("solve", error);
    std::optional<std::uint32_t> seed;
    if (options.count("seed")) {
        int s = 0;
        if (!ParseInt(options["seed"], 0, 2147483647, s)) return Fail("solve", "--seed must be 0..2147483647");
        seed = static_cast<std::uint32_t>(s);
    }

    std::vector<std::unique_ptr<SearchBudget>> owned;
    std::vector<SearchBudget*> budgets;
    for (int i = 0; i < budget.threads; ++i) {
        owned.push_back(MakeBudget(budget));
        budgets.push_back(owned.back().get());
    }
    const ExpertStart start = mode == "level" ? LevelStart(level) : ExpertStart{};
    const ExpertPlan plan = FindExpertPlanThreaded(board, start, budgets, seed);

    Json moves = Json::array();
    for (const MoveRecord& m : plan.moves) moves.push_back({{"column", m.column}, {"row", m.row}});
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
