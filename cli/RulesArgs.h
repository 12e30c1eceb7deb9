// SPDX-License-Identifier: GPL-3.0-or-later
// Argument parsing shared by kobble-tool's rules commands: options, boards, seat types.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "base/Result.h"
#include "rules/Seats.h"

namespace kobble::cli {

using Options = std::map<std::string, std::string>;

// "--name value" pairs, or the reason: an unknown, repeated or valueless option.
Result<Options> ParseOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed);
// A whole decimal integer within [low, high]; the reason says what the text was.
Result<int> ParseInt(const std::string& text, int low, int high);
// 100 digits 0..4 satisfying the board invariants.
Result<Board> ParseBoardOption(const std::string& text);
// "T1,T2,T3,T4": seats 1 and 2 human or computer, seats 3 and 4 also absent (-1), seat 4
// only with seat 3. The seats with those types, playerCount and names.
Result<Seats> ParseTypesOption(const std::string& text);
// Prints "kobble-tool <command>: <message>" on standard error and returns 2.
int ToolError(const char* command, const std::string& message);

}  // namespace kobble::cli
