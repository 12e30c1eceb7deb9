// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool: the game's rules, files and collation from the command line.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cli/ToolCommands.h"

namespace {

using kobble::cli::Command;

// Chooses a subcommand by the first argument, hands it the remaining ones and returns its result
// as the process status. This table drives both the dispatch in main and the list PrintHelp
// writes, so one row makes a command reachable and documented. Requests for help are answered
// here, before a subcommand sees its arguments.
const Command kCommands[] = {
    // Each subcommand adds its line here.
    {"help", "kobble-tool help: this text", nullptr},
    {"replay", "kobble-tool replay --mode practice|level|versus --board B --moves M [--level N] [--types T1,T2,T3,T4]", kobble::cli::RunReplay},
    {"choose", "kobble-tool choose --board B --seat S --strategy N [--types T1,T2,T3,T4]", kobble::cli::RunChoose},
    {"solve", "kobble-tool solve --board B [--mode practice|level [--level N]] [--cpu-ms N | --ms N] [--playouts N] [--threads N] [--seed N]: the expert search's best line as JSON", kobble::cli::RunSolve},
    {"encode", "kobble-tool encode: block-encode standard input to standard output", kobble::cli::RunEncode},
    {"decode", "kobble-tool decode: decode a code text from standard input to standard output", kobble::cli::RunDecode},
    {"scores", "kobble-tool scores FILE: print a scores file as JSON", kobble::cli::RunScores},
    {"email", "kobble-tool email FILE: print an e-mail game file as JSON", kobble::cli::RunEmail},
    {"collate", "kobble-tool collate FILE [--dir DIR]: merge a mailed-in scores file into the master lists", kobble::cli::RunCollate},
};

int PrintHelp(std::FILE* out) {
    std::fprintf(out, "usage: kobble-tool COMMAND [ARGS]\n\ncommands:\n");
    for (const Command& c : kCommands) std::fprintf(out, "  %s\n", c.usage);
    return 0;
}

// Any command given --help or -h prints its own usage instead of running: one answer for all.
bool AsksForHelp(const std::vector<std::string>& args) {
    // The flag counts in any position, even where an option's value would stand: "solve --board
    // -h" prints the usage of solve.
    return std::any_of(args.begin(), args.end(), [](const std::string& a) { return a == "--help" || a == "-h"; });
}

}  // namespace

int main(int argc, char** argv) {
    // A bare call is a usage error, so the help goes to standard error with status 2; help that
    // was asked for goes to standard output with 0.
    if (argc < 2) {
        PrintHelp(stderr);
        return 2;
    }
    const std::string name = argv[1];
    if (name == "--help" || name == "-h" || name == "help") return PrintHelp(stdout);
    // argc is at least 2 here, so the range is valid, and empty when just the command's name was
    // given.
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& c : kCommands) {
        // The help row has no function to call. Its name was answered above, and the null test
        // keeps it from being run.
        if (c.run == nullptr || name != c.name) continue;
        if (!AsksForHelp(args)) return c.run(args);
        std::printf("usage: %s\n", c.usage);
        return 0;
    }
    std::fprintf(stderr, "kobble-tool: unknown command '%s' (try --help)\n", name.c_str());
    return 2;
}
