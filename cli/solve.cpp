// kobble-tool solve: the expert search's best line for a board, with its one-player score.
#include <climits>
#include <map>

#include "cli/Commands.h"
#include "cli/JsonOutput.h"
#include "cli/RulesArgs.h"
#include "computer/ExpertSearch.h"

namespace kobble::cli {

int RunSolve(const std::vector<std::string>& args) {
    std::map<std::string, std::string> options;
    std::string error;
    if (!ParseOptions(args, {"board", "mode", "ms", "playouts"}, options, error)) return Fail("solve", error);
    if (!options.count("board")) return Fail("solve", "--board is required");
    Board board;
    if (!ParseBoardOption(options["board"], board, error)) return Fail("solve", error);
    // Level and Practice Mode score a move alike, and both double a total earned without Singles.
    const std::string mode = options.count("mode") ? options["mode"] : "practice";
    if (mode != "practice" && mode != "level") return Fail("solve", "--mode must be practice or level");
    ExpertLimits limits;
    if (options.count("playouts") && !ParseInt(options["playouts"], 1, 10000000, limits.playouts))
        return Fail("solve", "--playouts must be 1..10000000");
    if (options.count("ms")) {
        if (!ParseInt(options["ms"], 1, 600000, limits.timeLimitMs)) return Fail("solve", "--ms must be 1..600000");
        // A time budget alone: the search runs until the time is up.
        if (!options.count("playouts")) limits.playouts = INT_MAX;
    }
    const ExpertPlan plan = FindExpertPlan(board, limits);
    Json moves = Json::array();
    for (const MoveRecord& m : plan.moves) moves.push_back({{"column", m.column}, {"row", m.row}});
    Json out;
    out["mode"] = mode;
    out["score"] = plan.score;
    out["playouts"] = plan.playouts;
    out["moves"] = moves;
    PrintJson(out, false);
    return 0;
}

}  // namespace kobble::cli
