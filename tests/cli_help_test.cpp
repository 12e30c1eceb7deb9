// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool answers --help and rejects unknown commands, and its man page covers every command.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

int RunTool(const std::string& args, std::string* out) {
    std::string cmd = std::string(KOBBLE_TOOL_BINARY) + " " + args + " 2>&1";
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

// Each command --help lists has its own entry in kobble-tool(1).
TEST(KobbleTool, TheManPageDescribesEveryCommandTheHelpLists) {
    std::string help;
    ASSERT_EQ(RunTool("--help", &help), 0);
    const std::filesystem::path page = std::filesystem::path(KOBBLE_TEST_FIXTURES) / "../../man/kobble-tool.1.scd";
    std::ifstream in(page);
    ASSERT_TRUE(in) << page;
    std::stringstream man;
    man << in.rdbuf();
    std::istringstream lines(help);
    int commands = 0;
    for (std::string line; std::getline(lines, line);) {
        const std::string prefix = "  kobble-tool ";
        if (line.rfind(prefix, 0) != 0) continue;
        const std::string rest = line.substr(prefix.size());
        const std::string name = rest.substr(0, rest.find_first_of(" :"));
        ++commands;
        EXPECT_NE(man.str().find("\n*" + name + "*"), std::string::npos) << name << " has no entry";
    }
    EXPECT_GT(commands, 0);
}

}  // namespace
