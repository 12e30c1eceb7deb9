// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool choose: the cell a computer seat's strategy picks on a given board.
#include <cstdio>
#include <map>

#include "cli/ToolCommands.h"
#include "cli/RulesArgs.h"
#include "computer/Strategies.h"

namespace kobble::cli {

// Validates the options one after another and asks the strategy for a move only when all have
// passed; the first failure prints its reason and ends with status 2. On success the output is the
// chosen cell, column before row.
int RunChoose(const std::vector<std::string>& args) {
    Result<Options> parsed = ParseOptions(args, {"board", "seat", "strategy", "types"});
    if (!parsed.ok()) return ToolError("choose", parsed.reason());
    Options& options = parsed.value();
    // Checked before the lookups below, because operator[] on a map would quietly insert an empty
    // value for a missing name.
    for (const char* required : {"board", "seat", "strategy"})
        if (!options.count(required)) return ToolError("choose", std::string("--") + required + " is required");
    const Result<Board> board = ParseBoardOption(options["board"]);
    if (!board.ok()) return ToolError("choose", board.reason());
    const Result<int> seat = ParseInt(options["seat"], 1, kMaxSeats);
    if (!seat.ok()) return ToolError("choose", "--seat must be 1..4");
    const Result<int> strategy = ParseInt(options["strategy"], 1, 4);
    if (!strategy.ok()) return ToolError("choose", "--strategy must be 1..4");
    // The range check above has to come first, since the result is dereferenced without a test.
    const Strategy chosen = *StrategyFromNumber(strategy.value());
    // Without --types the strategy sees the default seats.
    const Result<Seats> seats = options.count("types") ? ParseTypesOption(options["types"]) : DefaultSeats();
    if (!seats.ok()) return ToolError("choose", seats.reason());
    if (IsBoardEmpty(board.value())) return ToolError("choose", "the board is empty: there is no move to choose");
    const Cell cell = ChooseMove(board.value(), seats.value(), Seat(seat.value()), chosen);
    std::printf("%d %d\n", cell.column, cell.row);
    return 0;
}

}  // namespace kobble::cli
