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

int RunReplay(const std::vector<std::string>& args);
int RunChoose(const std::vector<std::string>& args);

}  // namespace kobble::cli
