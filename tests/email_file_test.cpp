// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail game record: byte positions, round trips, the private work file, and hostile records.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>

#include "PieceNames.h"
#include "email/EmailGameFile.h"
#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "scores/FileCodec.h"
#include "TempDataDir.h"

namespace kobble {
namespace {

// A two-human game with a dealt board whose every cell names its own place, and three moves.
EmailGame SampleGame() {
    // Seats 1 and 2 are human (type 0) and seats 3 and 4 absent (type -1, texts "NONE"). The
    // history agrees with itself: the tests that damage one field rely on everything else being
    // acceptable.
    EmailGame g;
    g.emailAddress = {"ann@example.com", "bob@example.com", "NONE", "NONE"};
    g.emailPlayerName = {"Ann", "Bob", "NONE", "NONE"};
    g.chatMessage = {"NONE", "good luck", "NONE", "NONE"};
    g.seatTypes = {0, 0, -1, -1};
    // Each seat's latest entry in moves, counted from 0: seat 1 made moves 0 and 2, so 2; seat 2
    // made move 1. A seat that has not moved has -1.
    g.history.lastMoveIndex = {2, 1, -1, -1};
    g.history.moveCount = 3;
    g.history.moves[0] = {{1, 10}, Seat(1)};
    g.history.moves[1] = {{3, 7}, Seat(2)};
    g.history.moves[2] = {{10, 1}, Seat(1)};
    g.history.seatToMove = 2;
    for (int c = 1; c <= 10; ++c) {
        // Colours 1 to 4. The uneven weights make a swap of column and row show: column 1, row 2
        // gives 5 % 4 + 1 = 2, while column 2, row 1 gives 7 % 4 + 1 = 4.
        for (int r = 1; r <= 10; ++r) g.initialBoard[c][r] = DigitPiece((c * 3 + r) % 4 + 1);
    }
    return g;
}

class EmailFileTest : public testing::TempDataDir {};

// Pins the layout by plain numbers instead of reading the record back, since a writer and a reader
// that shared a mistake would still agree with each other.
TEST_F(EmailFileTest, RecordBytesAtTheirOffsets) {
    EmailGame g = SampleGame();
    g.initialBoard[1][10] = Purple;   // bottom left: the first board byte
    g.initialBoard[10][1] = Blue;   // top right: the last
    const auto b = EmailGameRecord(g);
    ASSERT_EQ(b.size(), 1268u);
    // Numbers are stored low byte first: 0 and 1 make 256, and 0xF4 and 4 make 244 + 1024 = 1268.
    EXPECT_EQ(b[0] | b[1] << 8, 256);
    EXPECT_EQ(b[2] | b[3] << 8, 1268);
    // The texts start at byte 4: four addresses of 64 bytes, four names of 64 from 260, four chat
    // messages of 84 from 516. Seat 2's are therefore at 4 + 64, 260 + 64 and 516 + 84. Building a
    // string from the pointer also needs the terminating zero.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[68])), "bob@example.com");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[324])), "Bob");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[600])), "good luck");
    EXPECT_EQ(static_cast<std::int8_t>(b[852 + 2]), -1);
    EXPECT_EQ(b[856], 2);
    EXPECT_EQ(b[860], 3);
    EXPECT_EQ(b[1168], 2);          // colour 3 stored as 2
    EXPECT_EQ(b[1267], 1);          // colour 2 stored as 1
    // Moves lie in three parallel arrays of 100 bytes, columns from 864, rows from 964 and seats
    // from 1064, so move 1 is at + 1 in each. Column and seat are stored less one, the row as 10 -
    // row: row 7 becomes 3.
    EXPECT_EQ(b[864 + 1], 2);       // column 3, row 7, seat 2 ...
    EXPECT_EQ(b[964 + 1], 3);
    EXPECT_EQ(b[1064 + 1], 1);      // ... stored as 2, 3, 1
    // The same conversion applied to column 0, row 0 and seat 0 gives these three values.
    EXPECT_EQ(static_cast<std::int8_t>(b[864 + 3]), -1);  // unused entries: -1, 10, -1
    EXPECT_EQ(b[964 + 3], 10);
    EXPECT_EQ(static_cast<std::int8_t>(b[1064 + 3]), -1);
    EXPECT_EQ(b[1164], 1);          // seat 2 to move
}

TEST_F(EmailFileTest, WrittenGameReadsBack) {
    EmailGame g = SampleGame();
    // 79 letters is the longest chat message that comes back whole.
    g.chatMessage[0] = std::string(79, 'm');
    const auto path = writeEmailGameFile(g, DataDirectory());
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(path->parent_path(), DataDirectory());
    const Result<EmailGame, Refusal> readBack = readEmailGameFile(*path);
    ASSERT_TRUE(readBack.ok()) << readBack.reason().detail;
    const EmailGame& read = readBack.value();
    EXPECT_EQ(read, g);
    EXPECT_EQ(PlayerCount(read), 2);
    EXPECT_EQ(EmailHumanCount(read), 2);
    EXPECT_EQ(EmailComputerCount(read), 0);
    const std::string content = ReadWholeFile(*path).value();
    EXPECT_EQ(content.size(), 1702u + 21u + 1u);
    // Seat 1's message starts at 516, so its 79 letters end at 594 and the zero must be at 595.
    EXPECT_EQ(EmailGameRecord(read)[516 + 79], 0);  // the 84-byte field keeps its terminator
}

// Writing the same game twice must give two files, and only the owner may read or write them. A
// folder that does not exist gives an empty result; it is not created.
TEST_F(EmailFileTest, WorkFileIsPrivateAndNeverAFixedPath) {
    const auto first = writeEmailGameFile(SampleGame(), DataDirectory());
    const auto second = writeEmailGameFile(SampleGame(), DataDirectory());
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    struct stat st{};
    ASSERT_EQ(::stat(first->c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_FALSE(writeEmailGameFile(SampleGame(), dir / "missing-folder").has_value());
}

// Addresses and names keep 63 characters, which leaves the last of their 64 bytes for the zero.
// Chat messages stop at 79, although their field has 84 bytes.
TEST_F(EmailFileTest, OverlongTextsAreCutToKeepTheirTerminators) {
    EmailGame g = SampleGame();
    g.emailAddress[0] = std::string(100, 'a');
    g.emailPlayerName[1] = std::string(100, 'n');
    g.chatMessage[2] = std::string(100, 'c');
    const auto parsed = ParseEmailGameRecord(EmailGameRecord(g));
    ASSERT_TRUE(parsed.ok()) << parsed.reason().detail;
    EXPECT_EQ(parsed.value().emailAddress[0], std::string(63, 'a'));
    EXPECT_EQ(parsed.value().emailPlayerName[1], std::string(63, 'n'));
    EXPECT_EQ(parsed.value().chatMessage[2], std::string(79, 'c'));

    auto b = EmailGameRecord(SampleGame());  // a sender that left no terminators at all
    // Bytes 4 to 851 are all twelve text fields. Without a limit per field, reading one text would
    // run on into the next, and the last chat message into the seat types at 852.
    std::fill(b.begin() + 4, b.begin() + 852, 'x');
    const auto unterminated = ParseEmailGameRecord(b);
    ASSERT_TRUE(unterminated.ok()) << unterminated.reason().detail;
    EXPECT_EQ(unterminated.value().emailAddress[3], std::string(63, 'x'));
    EXPECT_EQ(unterminated.value().chatMessage[3], std::string(79, 'x'));
}

// A block of another layout never was a game file; a game's layout with fields no game writes was
// changed after it was written (its checksum was made anew).
TEST_F(EmailFileTest, MalformedRecordsAreRefusedWithTheirReason) {
    using Edit = std::function<void(std::vector<std::uint8_t>&)>;
    constexpr RefusalReason kForeign = RefusalReason::NotAGameFile;
    constexpr RefusalReason kChanged = RefusalReason::Changed;
    // Each edit writes stored values, not game numbers: 10 in the row array means row 0 and 0xFF
    // means row 11. Clearing b[855] makes seat 4 human behind the absent seat 3. The seat to move
    // 0x7FFFFFFF would pass the largest 32-bit number when one is added to get the seat.
    const struct { const char* what; Edit edit; RefusalReason reason; } cases[] = {
        {"short block", [](auto& b) { b.resize(1267); }, kForeign},
        {"wrong tag", [](auto& b) { b[1] = 2; }, kForeign},
        {"wrong size", [](auto& b) { b[2] = 0; }, kForeign},
        {"seat type 5", [](auto& b) { b[852 + 2] = 5; }, kChanged},
        {"seat type -2", [](auto& b) { b[852 + 3] = 0xFE; }, kChanged},
        {"one seat in play", [](auto& b) { b[853] = 0xFF; }, kChanged},
        {"a seat in play after an absent one", [](auto& b) { b[855] = 0; }, kChanged},
        {"move count -1", [](auto& b) { b[860] = b[861] = b[862] = b[863] = 0xFF; }, kChanged},
        {"move count 101", [](auto& b) { b[860] = 101; }, kChanged},
        {"move column 0", [](auto& b) { b[864] = 0xFF; }, kChanged},
        {"move column 11", [](auto& b) { b[864 + 2] = 10; }, kChanged},
        {"move row 0", [](auto& b) { b[964] = 10; }, kChanged},
        {"move row 11", [](auto& b) { b[964] = 0xFF; }, kChanged},
        {"move by an absent seat", [](auto& b) { b[1064 + 1] = 2; }, kChanged},
        {"move by seat 0", [](auto& b) { b[1064 + 1] = 0xFF; }, kChanged},
        {"unused entry filled", [](auto& b) { b[864 + 50] = 4; }, kChanged},
        {"unused entry row", [](auto& b) { b[964 + 99] = 0; }, kChanged},
        {"last move index past the count", [](auto& b) { b[856] = 3; }, kChanged},
        {"last move index -2", [](auto& b) { b[857] = 0xFE; }, kChanged},
        {"seat to move absent", [](auto& b) { b[1164] = 2; }, kChanged},
        {"seat to move 0", [](auto& b) { b[1164] = b[1165] = b[1166] = b[1167] = 0xFF; }, kChanged},
        {"seat to move 5", [](auto& b) { b[1164] = 4; }, kChanged},
        {"seat to move past 2^31", [](auto& b) { b[1164] = b[1165] = b[1166] = 0xFF, b[1167] = 0x7F; }, kChanged},
        {"board byte 4", [](auto& b) { b[1168 + 42] = 4; }, kChanged},
        {"board byte -1", [](auto& b) { b[1267] = 0xFF; }, kChanged},
    };
    for (const auto& c : cases) {
        auto b = EmailGameRecord(SampleGame());
        // The untouched record must be accepted first, so that the refusal below can only come
        // from the edit.
        ASSERT_TRUE(ParseEmailGameRecord(b).ok());
        c.edit(b);
        const Result<EmailGame, Refusal> parsed = ParseEmailGameRecord(b);
        ASSERT_FALSE(parsed.ok()) << c.what;
        EXPECT_EQ(parsed.reason().reason, c.reason) << c.what << ": " << parsed.reason().detail;
        const auto path = dir / "turn.kbl";
        // encodeBlock makes a checksum that fits the edited bytes, so the refusal has to come from
        // the record's own checks. The unnamed stream closes at the end of this statement, before
        // the file is read.
        std::ofstream(path, std::ios::binary) << encodeBlock(b);
        const Result<EmailGame, Refusal> read = readEmailGameFile(path);
        ASSERT_FALSE(read.ok()) << c.what;
        // Compares the detail text as well as the reason: opening a file must explain a bad record
        // just as parsing its bytes does.
        EXPECT_EQ(read.reason(), parsed.reason()) << c.what;
    }
}

// What a player may open by mistake, and a game file that a mail program or an editor has damaged.
TEST_F(EmailFileTest, FilesThatAreNotGamesSayWhy) {
    const std::string game = encodeBlock(EmailGameRecord(SampleGame())) + std::string(1, '\0');
    std::string flipped = game;
    // Picks a letter that differs from the one in place, whatever the encoding put there; writing
    // a fixed letter could leave the file unchanged.
    flipped[700] = flipped[700] == 'a' ? 'b' : 'a';  // the checksum finds it
    std::string foreignByte = game;
    foreignByte[900] = '#';
    // Damage to a real game file must be told apart from a file that never was one. A game cut to
    // 1200 characters still counts as changed, while eleven characters of code text are too few to
    // be taken for a game.
    const struct {
        const char* what;
        std::string content;
        RefusalReason reason;
    } cases[] = {
        {"the desktop shortcut file", "[Desktop Entry]\nName=Kobble\n", RefusalReason::NotAGameFile},
        {"an empty file", "", RefusalReason::NotAGameFile},
        {"a code text too short for a game", "h5J02a4sS8R", RefusalReason::NotAGameFile},
        {"a scores file",
         ReadWholeFile(std::filesystem::path(KOBBLE_FUZZ_CORPUS) / "fuzz_scores_file" / "fresh.qel").value(),
         RefusalReason::NotAGameFile},
        {"a game file cut short", game.substr(0, 1200), RefusalReason::Changed},
        {"a game file with a letter changed", flipped, RefusalReason::Changed},
        {"a game file with a foreign byte", foreignByte, RefusalReason::Changed},
    };
    const auto path = dir / "opened.kbl";
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
        const Result<EmailGame, Refusal> read = readEmailGameFile(path);
        ASSERT_FALSE(read.ok()) << c.what;
        EXPECT_EQ(read.reason().reason, c.reason) << c.what << ": " << read.reason().detail;
    }
    // A file that cannot be opened has a reason of its own, so it is not reported as a wrong kind
    // of file.
    const Result<EmailGame, Refusal> missing = readEmailGameFile(dir / "missing.kbl");
    ASSERT_FALSE(missing.ok());
    EXPECT_EQ(missing.reason().reason, RefusalReason::Unreadable);
}

}  // namespace
}  // namespace kobble
