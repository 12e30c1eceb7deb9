// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool answers --help, each of its commands too, and rejects unknown commands; its man page
// covers every command.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The tool's exit status; its output (standard error too, unless `errors` sends it elsewhere) in out.
int RunTool(const std::string& args, std::string* out, const std::string& errors = "2>&1") {
    std::string cmd = std::string(KOBBLE_TOOL_BINARY) + " " + args + " " + errors;
    FILE* pipe = popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out->append(buf, n);
    return WEXITSTATUS(pclose(pipe));
}

TEST(KobbleTool, HelpAndUnknownCommand) {
    std::string out;
    EXPECT_EQ(RunTool("--help", &out), 0);
    EXPECT_NE(out.find("usage: kobble-tool"), std::string::npos);
    out.clear();
    EXPECT_EQ(RunTool("no-such-command", &out), 2);
    EXPECT_NE(out.find("unknown command"), std::string::npos);
}

// The commands, as --help lists them after "help" itself.
const std::vector<std::string> kCommands = {"replay", "choose", "solve", "encode", "decode", "scores", "email", "collate"};

// Each command --help lists: its name and its line ("kobble-tool solve --board B ...").
struct Listed {
    std::string name;
    std::string line;
};

std::vector<Listed> ListedCommands(const std::string& help) {
    std::vector<Listed> listed;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        const std::string prefix = "  kobble-tool ";
        if (line.rfind(prefix, 0) != 0) continue;
        const std::string rest = line.substr(prefix.size());
        listed.push_back({rest.substr(0, rest.find_first_of(" :")), line.substr(2)});
    }
    return listed;
}

// Every command, asked with --help or -h alone or among its arguments, prints its own line of --help
// as its usage on standard output and runs nothing (encode would read standard input, scores would
// open a file named --help).
TEST(KobbleTool, EveryCommandAnswersHelpWithItsOwnUsage) {
    const char* const kAsks[] = {"--help", "-h", "--board 1 --help", "FILE -h"};
    std::string help;
    ASSERT_EQ(RunTool("--help", &help), 0);
    const std::vector<Listed> listed = ListedCommands(help);
    ASSERT_EQ(listed.size(), kCommands.size() + 1) << "each command --help lists has its row here";
    EXPECT_EQ(listed[0].name, "help");
    for (std::size_t row = 0; row < kCommands.size(); ++row) {
        const Listed& command = listed[row + 1];
        EXPECT_EQ(command.name, kCommands[row]);
        for (const char* ask : kAsks) {
            std::string out;
            EXPECT_EQ(RunTool(command.name + " " + ask + " </dev/null", &out, "2>/dev/null"), 0)
                << command.name << " " << ask;
            EXPECT_EQ(out, "usage: " + command.line + "\n") << command.name << " " << ask;
        }
    }
}

// Each command --help lists has its own entry in kobble-tool(1).
TEST(KobbleTool, TheManPageDescribesEveryCommandTheHelpLists) {
    std::string help;
    ASSERT_EQ(RunTool("--help", &help), 0);
    const std::filesystem::path page = std::filesystem::path(KOBBLE_TEST_FIXTURES) / "../../man/kobble-tool.1.scd";
    std::ifstream in(page);
    ASSERT_TRUE(in) << page;
    std::stringstream man;
    man << in.rdbuf();
    const std::vector<Listed> listed = ListedCommands(help);
    for (const Listed& command : listed) {
        EXPECT_NE(man.str().find("\n*" + command.name + "*"), std::string::npos) << command.name << " has no entry";
    }
    EXPECT_FALSE(listed.empty());
}

}  // namespace
