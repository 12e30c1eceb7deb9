// Argument parsing shared by kobble-tool's rules commands: options, boards, seat types.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "rules/Board.h"
#include "rules/Seats.h"

namespace kobble::cli {

// "--name value" pairs; false with a reason on an unknown, repeated or valueless option.
bool ParseOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                  std::map<std::string, std::string>& options, std::string& error);
// A whole decimal integer within [low, high].
bool ParseInt(const std::string& text, int low, int high, int& value);
// 100 digits 0..4 satisfying the board invariants.
bool ParseBoardOption(const std::string& text, Board& board, std::string& error);
// "T1,T2,T3,T4": seats 1 and 2 human or computer, seats 3 and 4 also absent (-1), seat 4
// only with seat 3. Sets the types, playerCount and names.
bool ParseTypesOption(const std::string& text, Seats& seats, std::string& error);
// Prints "kobble-tool <command>: <message>" on standard error and returns 2.
int Fail(const char* command, const std::string& message);

}  // namespace kobble::cli
