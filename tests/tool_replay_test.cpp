// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool replay and choose, run as the built program.
#include <gtest/gtest.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace {

using nlohmann::json;

// Runs the tool through the shell and appends what it prints to *out, so callers pass a fresh
// string. Standard error is folded into the same text, which lets the tests find error messages
// there. The shell parses args: a move list holding spaces or ';' has to stand in single quotes.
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

// A full board: ten rows of ten digits, top row first, so the last ten digits are row 10. It has
// no '0', so a game that clears it removes exactly 100 pieces.
const std::string kLevel1 =
    "4214431412134332131312212422242131144244144212224322344232333232332122121332433213232343111112111421";

// Runs a command that must succeed and reads what it printed as one JSON value (null when it is none).
json ToolJson(const std::string& args) {
    std::string out;
    EXPECT_EQ(RunTool(args, &out), 0) << args << "\n" << out;
    // The third argument turns exceptions off: text that is not JSON gives a discarded value,
    // reported below and replaced by null. As RunTool mixes in standard error, a warning printed
    // beside the JSON would fail here too.
    json value = json::parse(out, nullptr, false);
    EXPECT_FALSE(value.is_discarded()) << "not JSON: " << out;
    return value.is_discarded() ? json() : value;
}

// One entry of the "moves" array. size is the number of pieces removed, columns the number of
// columns emptied: a pair lying alone on the bottom row gives 2 and 2, a lone piece 1 and 1.
json Move(int seat, int column, int row, int size, int columns) {
    return {{"seat", seat}, {"column", column}, {"row", row}, {"size", size}, {"columns", columns}};
}

const std::string kCleared(100, '0');

TEST(ToolReplay, PracticeScoresAndEndsWithTheNoSinglesDoubling) {
    // Removing the 1s empties columns 1 and 2, and the 2s slide from columns 3 and 4 into their
    // place, so the second move names 1,10 again.
    json out = ToolJson("replay --mode practice --board " + BottomRow("1122000000") + " --moves '1,10 1,10'");
    // 4 + 75 twice, then doubled: no Single was played.
    EXPECT_EQ(out["score"], 316) << out;
    EXPECT_EQ(out["singlesCount"], 0);
    EXPECT_EQ(out["columnCount"], 0);
    EXPECT_EQ(out["currentSeat"], 1);
    EXPECT_EQ(out["gameOver"], true);
    EXPECT_EQ(out["board"], kCleared);
    EXPECT_EQ(out["moves"], json::array({Move(1, 1, 10, 2, 2), Move(1, 1, 10, 2, 2)}));
    EXPECT_FALSE(out.contains("seats"));
    EXPECT_FALSE(out.contains("level"));
}

TEST(ToolReplay, AnUnfinishedGameReportsTheBoardLeft) {
    json out = ToolJson("replay --mode practice --board " + BottomRow("1122000000") + " --moves '1,10'");
    // One pair gives 4 + 75 = 79; the doubling comes with the end of the game and is not in this
    // score yet. columnCount is the number of columns still holding pieces.
    EXPECT_EQ(out["score"], 79) << out;
    EXPECT_EQ(out["columnCount"], 2);
    EXPECT_EQ(out["gameOver"], false);
    EXPECT_EQ(out["board"], BottomRow("2200000000"));
    EXPECT_EQ(out["moves"], json::array({Move(1, 1, 10, 2, 2)}));
}

TEST(ToolReplay, LevelReportsStatisticsQualificationAndGoals) {
    // Column 2 goes first, so nothing has to slide and 1,10 still names the other piece. Both
    // moves are Singles: they count as Combos (2) but leave the biggest Combo at 0.
    json out = ToolJson("replay --mode level --level 3 --board " + BottomRow("1200000000") + " --moves '2,10 1,10'");
    const json expected = {{"level", 3},
                           {"levelScore", -150},
                           {"levelSingles", 2},
                           {"levelCombos", 2},
                           {"levelBiggestCombo", 0},
                           {"levelBiggestColumnBonus", 1},
                           {"overallScore", -150},
                           {"overallSingles", 2},
                           {"overallCombos", 2},
                           {"overallBiggestCombo", 0},
                           {"overallBiggestColumnBonus", 1},
                           {"qualified", false},
                           {"goalsMet", 2}};  // Singles and Total Combos
    EXPECT_EQ(out["level"], expected) << out;
    EXPECT_EQ(out["score"], -150);
    EXPECT_EQ(out["singlesCount"], 2);
    EXPECT_EQ(out["moves"], json::array({Move(1, 2, 10, 1, 1), Move(1, 1, 10, 1, 1)}));
}

TEST(ToolReplay, AllComputerVersusPlaysOutWithoutMoves) {
    json out = ToolJson("replay --mode versus --types 1,2,3,4 --moves '' --board " + kLevel1);
    EXPECT_EQ(out["gameOver"], true) << out;
    EXPECT_EQ(out["board"], kCleared);
    ASSERT_EQ(out["seats"].size(), 4u) << out;
    for (int s = 0; s < 4; ++s) EXPECT_EQ(out["seats"][s]["type"], s + 1);
    // Every piece went in some move, the seats took their turns from seat 1 on, and each seat moved.
    int pieces = 0;
    std::set<int> movers;
    for (const json& m : out["moves"]) {
        pieces += m["size"].get<int>();
        movers.insert(m["seat"].get<int>());
    }
    EXPECT_EQ(pieces, 100);
    EXPECT_EQ(movers, (std::set<int>{1, 2, 3, 4}));
    ASSERT_GE(out["moves"].size(), 4u);
    for (int s = 0; s < 4; ++s) EXPECT_EQ(out["moves"][s]["seat"], s + 1);
}

TEST(ToolReplay, VersusComputersMoveBetweenTheHumansMoves) {
    // Seat 1 human, seat 2 a computer: the human's move, then the computer's.
    json out = ToolJson("replay --mode versus --types 0,1,-1,-1 --moves '1,10' --board " + BottomRow("1122110000"));
    // The human takes the first two 1s, which leaves 2211; seat 2 then takes the 2s, now at column
    // 1, which leaves 11. Seats of type -1 take no part: they are missing from "seats", and the
    // turn goes from seat 2 back to seat 1.
    EXPECT_EQ(out["moves"], json::array({Move(1, 1, 10, 2, 2), Move(2, 1, 10, 2, 2)})) << out;
    EXPECT_EQ(out["seats"], json::array({{{"type", 0}, {"score", 83}}, {{"type", 1}, {"score", 83}}}));
    EXPECT_EQ(out["currentSeat"], 1);
    EXPECT_EQ(out["gameOver"], false);
    EXPECT_EQ(out["board"], BottomRow("1100000000"));
}

TEST(ToolReplay, RefusesBadInputWithStatusTwo) {
    const std::string full(100, '1');
    std::string hole = full;
    // Index 55 is row 6, column 6 (5 * 10 + 5, counted from 0), so the piece above it in row 5
    // hangs over an empty cell.
    hole[55] = '0';
    // Column 1 is empty while column 2 holds a piece; a board must be packed to the left.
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
    // Status 2 must come with a message naming the cause. A fragment is searched for, so the rest
    // of the wording is free to change.
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(RunTool(c.args, &out), 2) << c.args << "\n" << out;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.args << "\n" << out;
    }
}

TEST(ToolReplay, TheSolvedPracticeLineReplaysToTheScoreSolvePrinted) {
    // The hint's own budget: 300 ms of one thread's CPU.
    const json solved = ToolJson("solve --board " + kLevel1 + " --mode practice --cpu-ms 300 --threads 1");
    EXPECT_EQ(solved["mode"], "practice") << solved;
    ASSERT_TRUE(solved["moves"].is_array()) << solved;
    ASSERT_FALSE(solved["moves"].empty());
    // The budget of time is spent: the search goes on past its first trial game.
    EXPECT_GT(solved["playouts"].get<long long>(), 1);
    // Turns the solver's moves into the replay's notation, "column,row" pairs each followed by a
    // space. How far the solver gets in its CPU time can vary, so no fixed score is expected: the
    // two commands are checked against each other.
    std::string moves;
    for (const json& m : solved["moves"])
        moves += std::to_string(m["column"].get<int>()) + "," + std::to_string(m["row"].get<int>()) + " ";
    const json replayed = ToolJson("replay --mode practice --board " + kLevel1 + " --moves '" + moves + "'");
    EXPECT_EQ(replayed["score"], solved["score"]) << replayed;
    EXPECT_EQ(replayed["gameOver"], true);
    EXPECT_EQ(replayed["board"], kCleared);
    EXPECT_EQ(replayed["moves"].size(), solved["moves"].size());
}

TEST(ToolChoose, PrintsTheStrategysCell) {
    struct Case { std::string args; const char* cell; };
    // The answer is "column row" and a newline, compared whole, so nothing else may be printed, on
    // standard error either. The last two cases differ in seat 2's type alone, and that moves the
    // choice from column 1 to column 2.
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
