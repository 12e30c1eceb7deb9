// kobble-tool encode, decode, scores and email on real files, good and bad.
#include <gtest/gtest.h>

#include <fstream>

#include "email/EmailGameFile.h"
#include "platform/DataDirectory.h"
#include "platform/Process.h"
#include "scores/ScoresFile.h"
#include "TempDataDir.h"

namespace kobble {
namespace {

class FilesCliTest : public testing::TempDataDir {
protected:
    ProcessResult Tool(std::vector<std::string> args, const std::string& input = {}) {
        args.insert(args.begin(), KOBBLE_TOOL_BINARY);
        return RunProcess(args, input);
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
    const auto file = DataDirectory() / kScoresFileName;
    ASSERT_TRUE(saveScores(t, file));
    const auto r = Tool({"scores", file.string()});
    ASSERT_EQ(r.exitStatus, 0);
    EXPECT_NE(r.output.find(R"({"name": "Ann \"A\"", "score": 501, "level": 4, "rating": "Beginner"})"),
              std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"edition\": 1"), std::string::npos);
}

TEST_F(FilesCliTest, EmailFileAsJson) {
    EmailGame g;
    g.seatTypes = {0, 3, -1, -1};
    g.emailAddress = {"a@example.com", "Computer 1", "NONE", "NONE"};
    g.history.moveCount = 1;
    g.history.moves[0] = {3, 7, 2};
    g.history.lastMoveIndex = {-1, 0, -1, -1};
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) g.initialBoard[c][r] = r == 1 ? 4 : 1;
    }
    const auto file = writeEmailGameFile(g, DataDirectory());
    ASSERT_TRUE(file);
    const auto r = Tool({"email", file->string()});
    ASSERT_EQ(r.exitStatus, 0);
    EXPECT_NE(r.output.find("\"playerCount\": 2"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(R"("moves": [{"column": 3, "row": 7, "seat": 2}])"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("\"initialBoard\": \"4444444444111"), std::string::npos) << r.output;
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
