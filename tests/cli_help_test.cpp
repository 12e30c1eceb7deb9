// kobble-tool answers --help and rejects unknown commands.
#include <gtest/gtest.h>

#include <cstdio>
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

}  // namespace
