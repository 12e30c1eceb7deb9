// SPDX-License-Identifier: GPL-3.0-or-later
// Parsing of kobble-tool's rules arguments, strict so that bad input gets a clear error.
#include "cli/RulesArgs.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <sstream>

namespace kobble::cli {

// Turns command-line text into checked values; each parser returns either the value or a failure
// whose reason can be shown to the user. ParseOptions steps through the arguments in pairs, so a
// value is taken as it stands even if it begins with two dashes. ParseTypesOption leaves the range
// checks to ParseInt, and ToolError prints a reason and supplies the exit status.
Result<Options> ParseOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed) {
    Options options;
    for (size_t i = 0; i < args.size(); i += 2) {
        const std::string& name = args[i];
        if (name.rfind("--", 0) != 0 || std::find(allowed.begin(), allowed.end(), name.substr(2)) == allowed.end())
            return Fail("unknown option '" + name + "'");
        if (i + 1 >= args.size()) return Fail("option " + name + " needs a value");
        if (!options.emplace(name.substr(2), args[i + 1]).second) return Fail("option " + name + " given twice");
    }
    return options;
}

Result<int> ParseInt(const std::string& text, int low, int high) {
    int parsed = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    // from_chars stops at the first character it cannot use, so the ptr test is what refuses
    // "12x"; a number too large for an int sets ec.
    if (text.empty() || ec != std::errc() || ptr != end || parsed < low || parsed > high)
        return Fail("'" + text + "' is not a whole number from " + std::to_string(low) + " to " + std::to_string(high));
    return parsed;
}

Result<Board> ParseBoardOption(const std::string& text) {
    const Result<Board> parsed = ParseBoardDigits(text);
    if (!parsed.ok()) return Fail("the board must be 100 digits 0..4 (rows 1..10, columns 1..10)");
    if (const Result<void> rules = CheckBoardInvariants(parsed.value()); !rules.ok())
        return Fail("the board breaks the rules: " + rules.reason());
    return parsed;
}

Result<Seats> ParseTypesOption(const std::string& text) {
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
    SeatArray<int> types;
    // getline yields no last empty part, so "0,1,2,3," also splits into four and only the comma
    // test refuses it. The count is tested first, which keeps back() off an empty string.
    bool ok = parts.size() == kMaxSeats && text.back() != ',';
    for (Seat s : AllSeats()) {
        if (!ok) break;
        const Result<int> type = ParseInt(parts[s.Index()], s <= kSeat2 ? 0 : -1, 4);
        ok = type.ok();
        if (ok) types[s] = type.value();
    }
    if (!ok || (types[kSeat3] == kSeatAbsent && types[kSeat4] != kSeatAbsent)) {
        return Fail("--types must be four types T1,T2,T3,T4: 0 human, 1..4 a computer strategy, "
                    "-1 absent (seats 3 and 4 only, seat 4 only with seat 3)");
    }
    Seats seats = DefaultSeats();
    seats.playerCount = 2;
    for (Seat s : AllSeats()) {
        seats[s].kind = *SeatKindFromNumber(types[s]);  // each read within -1..4 above
        // Seat 4 needs seat 3, so the highest seat present is also the count: "0,1,2,-1" gives 3.
        if (s > kSeat2 && types[s] != kSeatAbsent) seats.playerCount = s.Number();
    }
    BuildSeatNames(seats);
    return seats;
}

int ToolError(const char* command, const std::string& message) {
    std::fprintf(stderr, "kobble-tool %s: %s\n", command, message.c_str());
    return 2;
}

}  // namespace kobble::cli
