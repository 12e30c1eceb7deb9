// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool's subcommands: each takes its arguments and returns the exit status (2 on any error).
#pragma once

#include <string>
#include <vector>

namespace kobble::cli {

using CommandFn = int (*)(const std::vector<std::string>& args);

struct Command {
    const char* name;
    const char* usage;
    CommandFn run;
};

// Rules: replays and the computer's choice (cli/replay.cpp, choose.cpp).
int RunReplay(const std::vector<std::string>& args);
int RunChoose(const std::vector<std::string>& args);
// The expert search's line for a board (cli/solve.cpp).
int RunSolve(const std::vector<std::string>& args);

// Files: the block encoder, the scores file and the e-mail game file (cli/encode.cpp, scores.cpp, email.cpp).
int RunEncode(const std::vector<std::string>& args);
int RunDecode(const std::vector<std::string>& args);
int RunScores(const std::vector<std::string>& args);
int RunEmail(const std::vector<std::string>& args);
int RunCollate(const std::vector<std::string>& args);

}  // namespace kobble::cli
