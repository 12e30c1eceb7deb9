// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool encode, decode, scores and email on real files, good and bad.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "PieceNames.h"
#include "email/EmailGameFile.h"
#include "platform/DataDirectory.h"
#include "platform/Process.h"
#include "scores/ScoresFile.h"
#include "TempDataDir.h"

namespace kobble {
namespace {

using nlohmann::json;

class FilesCliTest : public testing::TempDataDir {
protected:
    ProcessResult Tool(std::vector<std::string> args, const std::string& input = {}) {
        args.insert(args.begin(), KOBBLE_TOOL_BINARY);
        return RunProcess(args, input);
    }
    // A command that must succeed, its output read as JSON (null when it is none). The output
    // is plain ASCII: game text beyond it comes as \u escapes.
    json ToolJson(const std::vector<std::string>& args) {
        const ProcessResult r = Tool(args);
        EXPECT_EQ(r.exitStatus, 0) << r.output;
        EXPECT_TRUE(std::all_of(r.output.begin(), r.output.end(), [](char c) { return c > 0 && c < 0x7F; }))
            << r.output;
        json value = json::parse(r.output, nullptr, false);
        EXPECT_FALSE(value.is_discarded()) << "not JSON: " << r.output;
        return value.is_discarded() ? json() : value;
    }
};

TEST_F(FilesCliTest, EncodeAndDecodeRoundTripThroughStandardStreams) {
    const std::string bytes("any\0bytes\xff", 10);
    const auto encoded = Tool({"encode"}, bytes);
    ASSERT_EQ(encoded.exitStatus, 0);
    const auto decoded = Tool({"decode"}, encoded.output);
    EXPECT_EQ(decoded.exitStatus, 0);
    EXPECT_EQ(decoded.output, bytes);
    EXPECT_EQ(Tool({"decode"}, "not code text").exitStatus, 2);
    EXPECT_EQ(Tool({"encode", "extra"}).exitStatus, 2);
}

TEST_F(FilesCliTest, ScoresFileAsJson) {
    ScoreTables t{EmptyScoreTable(), EmptyScoreTable()};
    insertIntoTable(t.levelScores, "Ann \"A\"", 501, 4);
    insertIntoTable(t.practiceScores, "Zo\xeb", 3160, 0);  // Latin-1 e with diaeresis
    const auto file = DataDirectory() / kScoresFileName;
    ASSERT_TRUE(saveScores(t, file).ok());
    json out = ToolJson({"scores", file.string()});
    EXPECT_EQ(out["edition"], 1) << out;
    ASSERT_EQ(out["level"].size(), t.levelScores.entries.size()) << out;
    EXPECT_EQ(out["level"][0], json({{"name", "Ann \"A\""}, {"score", 501}, {"level", 4}, {"rating", "Beginner"}}));
    ASSERT_EQ(out["practice"].size(), t.practiceScores.entries.size()) << out;
    EXPECT_EQ(out["practice"][0]["name"], "Zo\u00eb");  // as UTF-8
    EXPECT_EQ(out["practice"][0]["score"], 3160);
    EXPECT_FALSE(out["practice"][0].contains("level"));  // Practice entries have none
    EXPECT_EQ(out["practice"][0]["rating"], std::string(ratingTitle(RatingLadder::Practice, 3160).substr(1)));
}

// A computer in seat 1 has made the first move, the one its strategy plays (the rarest colour, here
// orange by the tie rule, from its first cell): the human in seat 2 is to move.
TEST_F(FilesCliTest, EmailFileAsJson) {
    EmailGame g;
    g.seatTypes = {3, 0, -1, -1};
    g.emailAddress = {"Computer 1", "a@example.com", "NONE", "NONE"};
    g.emailPlayerName = {"Computer 1", "Andr\xe9", "NONE", "NONE"};
    g.chatMessage = {"NONE", "Hi \"you\" there", "NONE", "NONE"};
    g.history.moveCount = 1;
    g.history.moves[0] = {{1, 1}, Seat(1)};
    g.history.lastMoveIndex = {0, -1, -1, -1};
    g.history.seatToMove = 2;
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) g.initialBoard[c][r] = c <= 5 ? Orange : Blue;
    }
    const auto file = writeEmailGameFile(g, DataDirectory());
    ASSERT_TRUE(file);
    json out = ToolJson({"email", file->string()});
    EXPECT_EQ(out["playerCount"], 2) << out;
    EXPECT_EQ(out["seatToMove"], 2);
    EXPECT_EQ(out["moveCount"], 1);
    EXPECT_EQ(out["moves"], json::array({{{"column", 1}, {"row", 1}, {"seat", 1}}}));
    std::string rows;
    for (int r = 0; r < 10; ++r) rows += "1111122222";
    EXPECT_EQ(out["initialBoard"], rows);
    // Where the game's own replay leaves it: the orange gone, the blue closed up to the left; its
    // 50 pieces of its own colour and five emptied columns scored for seat 1.
    std::string after;
    for (int r = 0; r < 10; ++r) after += "2222200000";
    EXPECT_EQ(out["position"]["board"], after);
    EXPECT_EQ(out["position"]["scores"], json::array({2 * 4 * (50 * 50 - 50 - 1) + 25 * 5 * 6 / 2, 0}));
    ASSERT_EQ(out["seats"].size(), 4u);
    EXPECT_EQ(out["seats"][1], json({{"seat", 2}, {"type", 0}, {"address", "a@example.com"}, {"name", "Andr\u00e9"},
                                     {"chat", "Hi \"you\" there"}, {"lastMoveIndex", -1}}));
    EXPECT_EQ(out["seats"][0]["type"], 3);
    EXPECT_EQ(out["seats"][0]["lastMoveIndex"], 0);
    EXPECT_EQ(out["seats"][3]["seat"], 4);
    EXPECT_EQ(out["seats"][3]["type"], -1);
}

TEST_F(FilesCliTest, BadFilesSayWhyWithStatusTwo) {
    const auto junk = dir / "junk.qel";
    std::ofstream(junk) << "(((((((((((((((";
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"scores", junk.string()}, {"email", junk.string()}, {"scores", (dir / "none").string()},
             {"email"}, {"scores", "a", "b"}}) {
        const auto r = Tool(args);
        EXPECT_EQ(r.exitStatus, 2) << args[0];
        EXPECT_TRUE(r.output.empty());
    }
}

}  // namespace
}  // namespace kobble
