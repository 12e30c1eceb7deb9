// kobble-tool choose: the cell a computer seat's strategy picks on a given board.
#include <cstdio>
#include <map>

#include "cli/Commands.h"
#include "cli/RulesArgs.h"
#include "computer/Strategies.h"

namespace kobble::cli {

int RunChoose(const std::vector<std::string>& args) {
    std::map<std::string, std::string> options;
    std::string error;
    if (!ParseOptions(args, {"board", "seat", "strategy", "types"}, options, error))
        return Fail("choose", error);
    for (const char* required : {"board", "seat", "strategy"})
        if (!options.count(required)) return Fail("choose", std::string("--") + required + " is required");
    Board board;
    if (!ParseBoardOption(options["board"], board, error)) return Fail("choose", error);
    int seat = 0;
    int strategy = 0;
    if (!ParseInt(options["seat"], 1, kMaxSeats, seat)) return Fail("choose", "--seat must be 1..4");
    if (!ParseInt(options["strategy"], 1, 4, strategy)) return Fail("choose", "--strategy must be 1..4");
    Seats seats = DefaultSeats();
    if (options.count("types") && !ParseTypesOption(options["types"], seats, error))
        return Fail("choose", error);
    if (IsBoardEmpty(board)) return Fail("choose", "the board is empty: there is no move to choose");
    const ChosenCell cell = ChooseMove(board, seats, seat, strategy);
    std::printf("%d %d\n", cell.column, cell.row);
    return 0;
}

}  // namespace kobble::cli
