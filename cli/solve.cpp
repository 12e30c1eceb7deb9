// kobble-tool solve: the expert search's best line for a board, with its one-player score.
#include <climits>
#include <map>

#include "cli/Commands.h"
#include "cli/JsonOutput.h"
#include "cli/RulesArgs.h"
#include "computer/ExpertSearch.h"

namespace kobble::cli {

int RunSolve(const std::vector<std::string>& args) {
    Result<Options> parsed = ParseOptions(args, {"board", "mode", "ms", "playouts"});
    if (!parsed.ok()) return ToolError("solve", parsed.reason());
    Options& options = parsed.value();
    if (!options.count("board")) return ToolError("solve", "--board is required");
    const Result<Board> board = ParseBoardOption(options["board"]);
    if (!board.ok()) return ToolError("solve", board.reason());
    // Level and Practice Mode score a move alike, and both double a total earned without Singles.
    const std::string mode = options.count("mode") ? options["mode"] : "practice";
    if (mode != "practice" && mode != "level") return ToolError("solve", "--mode must be practice or level");
    ExpertLimits limits;
    if (options.count("playouts")) {
        const Result<int> playouts = ParseInt(options["playouts"], 1, 10000000);
        if (!playouts.ok()) return ToolError("solve", "--playouts must be 1..10000000");
        limits.playouts = playouts.value();
    }
    if (options.count("ms")) {
        const Result<int> ms = ParseInt(options["ms"], 1, 600000);
        if (!ms.ok()) return ToolError("solve", "--ms must be 1..600000");
        limits.timeLimitMs = ms.value();
        // A time budget alone: the search runs until the time is up.
        if (!options.count("playouts")) limits.playouts = INT_MAX;
    }
    const ExpertPlan plan = FindExpertPlan(board.value(), limits);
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
