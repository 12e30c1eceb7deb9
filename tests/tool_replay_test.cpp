// kobble-tool replay and choose, run as the built program.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

int RunTool(const std::string& args, std::string* out) {
    const std::string cmd = std::string(KOBBLE_TOOL_BINARY) + " " + args + " 2>&1";
    FILE* pipe = popen(cmd.c_str(), "r");
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out->append(buf, n);
    return WEXITSTATUS(pclose(pipe));
}

// Row 10 only, rows 1..9 empty.
std::string BottomRow(const std::string& row) { return std::string(90, '0') + row; }

const std::string kLevel1 =
    "4214431412134332131312212422242131144244144212224322344232333232332122121332433213232343111112111421";

TEST(ToolReplay, PracticeScoresAndEndsWithTheNoSinglesDoubling) {
    std::string out;
    ASSERT_EQ(RunTool("replay --mode practice --board " + BottomRow("1122000000") +
                          " --moves '1,10 1,10'", &out), 0) << out;
    // 4 + 75 twice, then doubled: no Single was played.
    EXPECT_NE(out.find("\"score\":316"), std::string::npos) << out;
    EXPECT_NE(out.find("\"gameOver\":true"), std::string::npos) << out;
    EXPECT_NE(out.find("\"columnCount\":0"), std::string::npos) << out;
    EXPECT_NE(out.find("{\"seat\":1,\"column\":1,\"row\":10,\"size\":2,\"columns\":2}"), std::string::npos);
}

TEST(ToolReplay, LevelReportsStatisticsQualificationAndGoals) {
    std::string out;
    ASSERT_EQ(RunTool("replay --mode level --level 3 --board " + BottomRow("1200000000") +
                          " --moves '2,10 1,10'", &out), 0) << out;
    EXPECT_NE(out.find("\"levelSingles\":2"), std::string::npos) << out;
    EXPECT_NE(out.find("\"levelScore\":-150"), std::string::npos) << out;
    EXPECT_NE(out.find("\"qualified\":false"), std::string::npos) << out;
    EXPECT_NE(out.find("\"goalsMet\":2"), std::string::npos) << out;  // Singles and Total Combos
}

TEST(ToolReplay, AllComputerVersusPlaysOutWithoutMoves) {
    std::string out;
    ASSERT_EQ(RunTool("replay --mode versus --types 1,2,3,4 --moves '' --board " + kLevel1, &out), 0) << out;
    EXPECT_NE(out.find("\"gameOver\":true"), std::string::npos) << out;
    EXPECT_NE(out.find("\"seats\":[{\"type\":1,"), std::string::npos) << out;
    EXPECT_NE(out.find("{\"seat\":1,"), std::string::npos);
    EXPECT_NE(out.find("{\"seat\":4,"), std::string::npos);
}

TEST(ToolReplay, VersusComputersMoveBetweenTheHumansMoves) {
    std::string out;
    // Seat 1 human, seat 2 a computer: the human's move, then the computer's.
    ASSERT_EQ(RunTool("replay --mode versus --types 0,1,-1,-1 --moves '1,10' --board " +
                          BottomRow("1122110000"), &out), 0) << out;
    EXPECT_NE(out.find("\"moves\":[{\"seat\":1,\"column\":1,\"row\":10,\"size\":2,\"columns\":2},{\"seat\":2,"),
              std::string::npos) << out;
    EXPECT_NE(out.find("\"currentSeat\":1"), std::string::npos) << out;
}

TEST(ToolReplay, RefusesBadInputWithStatusTwo) {
    const std::string full(100, '1');
    std::string hole = full;
    hole[55] = '0';
    std::string gap = BottomRow("0100000000");
    struct Case { std::string args; const char* message; };
    const Case cases[] = {
        {"replay --mode practice --moves '' --board 123", "100 digits"},
        {"replay --mode practice --moves '' --board " + std::string(100, '5'), "100 digits"},
        {"replay --mode practice --moves '' --board " + hole, "hole under a piece"},
        {"replay --mode practice --moves '' --board " + gap, "empty left of"},
        {"replay --mode practice --moves '5,5' --board " + BottomRow("1100000000"), "empty cell"},
        {"replay --mode practice --moves '11,10' --board " + BottomRow("1100000000"), "outside the board"},
        {"replay --mode practice --moves '0,0' --board " + BottomRow("1100000000"), "outside the board"},
        {"replay --mode practice --moves '1,10 1,10' --board " + BottomRow("1100000000"), "after the game is over"},
        {"replay --mode versus --types 1,1,-1,-1 --moves '1,10' --board " + kLevel1, "after the game is over"},
        {"replay --mode practice --moves '1;10' --board " + BottomRow("1100000000"), "column,row"},
        {"replay --mode chess --moves '' --board " + full, "--mode"},
        {"replay --mode level --level 0 --moves '' --board " + full, "--level"},
        {"replay --mode versus --types 0,1,-1,2 --moves '' --board " + full, "--types"},
        {"replay --mode versus --types 0,1,2 --moves '' --board " + full, "--types"},
        {"replay --mode practice --board " + full, "--moves is required"},
        {"replay --mode practice --moves '' --board " + full + " --bogus 1", "unknown option"},
        {"choose --board " + full + " --seat 5 --strategy 1", "--seat"},
        {"choose --board " + full + " --seat 1 --strategy 0", "--strategy"},
        {"choose --board " + hole + " --seat 1 --strategy 1", "hole under a piece"},
        {"choose --board " + std::string(100, '0') + " --seat 1 --strategy 1", "empty"},
        {"choose --board " + full + " --seat 1", "--strategy is required"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(RunTool(c.args, &out), 2) << c.args << "\n" << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.args << "\n" << out;
    }
}

TEST(ToolChoose, PrintsTheStrategysCell) {
    struct Case { std::string args; const char* cell; };
    const Case cases[] = {
        {"--board " + BottomRow("3331100000") + " --seat 1 --strategy 1", "4 10\n"},
        {"--board " + BottomRow("2211000000") + " --seat 1 --strategy 2", "3 10\n"},
        {"--board " + BottomRow("2223340000") + " --seat 1 --strategy 3", "6 10\n"},
        {"--board " + BottomRow("1342000000") + " --seat 1 --strategy 4 --types 4,4,4,4", "1 10\n"},
        {"--board " + BottomRow("1342000000") + " --seat 1 --strategy 4 --types 4,0,4,4", "2 10\n"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(RunTool("choose " + c.args, &out), 0) << out;
        EXPECT_EQ(out, c.cell) << c.args;
    }
}

}  // namespace
