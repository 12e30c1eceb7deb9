// SPDX-License-Identifier: GPL-3.0-or-later
// The Email Challenge and its record: records come back unchanged through the game, an opened record
// carries its seats, history and board, and a mailed game reopens at the position it was played to.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "PieceNames.h"
#include "computer/Replay.h"
#include "computer_test_support.h"
#include "email/EmailChallenge.h"
#include "email/EmailGameFile.h"
#include "email/ReceivedGame.h"
#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "scores/FileCodec.h"
#include "TempDataDir.h"

namespace kobble {
namespace {

// Checks that an e-mail game survives each change of form: bytes to EmailGame through
// ParseEmailGameRecord, EmailGame to EmailChallenge through FromEmailRecord, and back through
// ToEmailRecord and EmailGameRecord. Record builds the sample records for most tests; others come
// from the corpus directory or from a game played by computer seats. An opened challenge stands at
// the dealt board with scores of zero, so the played position appears only after ReplayHistory has
// run over its history.
const std::filesystem::path kCorpus = std::filesystem::path(KOBBLE_FUZZ_CORPUS) / "fuzz_email_game_file";

// Seats of these types, a history of moves by the seats in turn and a dealt board whose every cell
// names its own place.
EmailGame Record(std::array<std::int32_t, 4> types, int moves, int seatToMove) {
    // Makes a record for format tests, not a playable game: the moves are not matched to the
    // pieces on the board, so it must not be put through ReplayHistory. Absent seats get NONE for
    // address and name, and only seat 2 has a chat message, which shows up texts stored under the
    // wrong seat.
    EmailGame g;
    g.seatTypes = types;
    for (std::size_t s = 0; s < 4; ++s) {
        const bool absent = types[s] == kSeatAbsent;
        const std::string number = std::to_string(s + 1);
        g.emailAddress[s] = absent ? "NONE" : std::string("p").append(number).append("@example.com");
        g.emailPlayerName[s] = absent ? "NONE" : std::string("Player ").append(number);
        g.chatMessage[s] = s == 1 ? "good luck" : "NONE";
    }
    // The seats present, in seat order. A caller asking for moves must have at least one, because
    // the loop below divides by the size of this list.
    std::vector<Seat> inPlay;
    for (Seat seat : AllSeats()) {
        if (types[seat.Index()] != kSeatAbsent) inPlay.push_back(seat);
    }
    for (int i = 0; i < moves; ++i) {
        // Absent seats are skipped in the rotation. Types 0, 2, 0, -1 with five moves give seats
        // 1, 2, 3, 1, 2.
        const Seat seat = inPlay[static_cast<std::size_t>(i) % inPlay.size()];
        // Columns cycle through 1 to 10 and rows through 10 down to 4, so every cell is on the
        // board; move 12 is column 3, row 5. A false result would mean the history took no more
        // moves, which is why the count may not exceed kMaxRecordedMoves.
        EXPECT_TRUE(RecordMove(g.history, {{i % 10 + 1, 10 - i % 7}, seat}));
    }
    // Set after the moves are recorded, so the caller's value is the one that stands.
    g.history.seatToMove = seatToMove;
    for (int c = 1; c <= 10; ++c) {
        // Gives colours 1 to 4 that change with every step down or across. Column 2, row 1 is 4
        // while column 1, row 2 is 2, so a board read with columns and rows exchanged would not
        // compare equal.
        for (int r = 1; r <= 10; ++r) g.initialBoard[c][r] = DigitPiece((c * 3 + r) % 4 + 1);
    }
    return g;
}

TEST(EmailChallenge, ValidRecordsComeBackByteForByteThroughTheGame) {
    const auto turnFile = decodeBlock(ReadWholeFile(kCorpus / "turn.kbl").value());
    ASSERT_TRUE(turnFile.ok()) << turnFile.reason().detail;
    const std::string bare = ReadWholeFile(kCorpus / "record.bin").value().substr(1);  // after the fuzzer's 'R'
    // The last three rows cover the extremes of the history: no moves, a few, and as many as it
    // can hold.
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"the seed turn file", turnFile.value()},
        {"the seed record", std::vector<std::uint8_t>(bare.begin(), bare.end())},
        {"two humans before the first move", EmailGameRecord(Record({0, 0, -1, -1}, 0, 1))},
        {"four seats, two of them computers", EmailGameRecord(Record({3, 0, 1, 0}, 9, 2))},
        {"a full history", EmailGameRecord(Record({0, 0, 0, -1}, kMaxRecordedMoves, 3))},
    };
    for (const auto& c : cases) {
        const Result<EmailGame, Refusal> parsed = ParseEmailGameRecord(c.bytes);
        ASSERT_TRUE(parsed.ok()) << c.what << ": " << parsed.reason().detail;
        const EmailGame again = ToEmailRecord(FromEmailRecord(parsed.value()));
        EXPECT_EQ(again, parsed.value()) << c.what;
        // Compared with the original bytes and not just the parsed record, because a field lost in
        // parsing would be missing from both records and go unnoticed above.
        EXPECT_EQ(EmailGameRecord(again), c.bytes) << c.what;
    }
}

TEST(EmailChallenge, OpenedRecordCarriesItsSeatsHistoryAndBoard) {
    struct Case {
        const char* what;
        std::array<std::int32_t, 4> types;
        int moves;
        int seatToMove;
        int playerCount;
    };
    // The player count is the number of types other than -1, computers included. Each row has a
    // different seat to move, so a fixed default could not pass them all.
    const Case cases[] = {
        {"two humans", {0, 0, -1, -1}, 3, 2, 2},
        {"two humans and a computer", {0, 2, 0, -1}, 5, 3, 3},
        {"four humans", {0, 0, 0, 0}, 0, 1, 4},
        {"two humans and two computers", {3, 0, 4, 0}, 12, 4, 4},
    };
    for (const Case& c : cases) {
        const EmailGame record = Record(c.types, c.moves, c.seatToMove);
        const EmailChallenge opened = FromEmailRecord(record);
        const Game& game = opened.game;
        EXPECT_EQ(game.seats.playerCount, c.playerCount) << c.what;
        for (Seat seat : AllSeats()) {
            EXPECT_EQ(SeatKindNumber(game.seats[seat].kind), c.types[seat.Index()]) << c.what << ", seat " << seat.Number();
            EXPECT_EQ(game.seats[seat].score, 0) << c.what << ", seat " << seat.Number();
        }
        EXPECT_EQ(game.state.currentSeat, Seat(c.seatToMove)) << c.what;
        EXPECT_EQ(opened.history.seatToMove, c.seatToMove) << c.what;
        EXPECT_EQ(opened.history.moveCount, c.moves) << c.what;
        EXPECT_EQ(opened.history, record.history) << c.what;
        EXPECT_EQ(opened.initialBoard, record.initialBoard) << c.what;
        EXPECT_EQ(game.board, record.initialBoard) << c.what;  // the position before the replay
        EXPECT_EQ(game.state.selectedComboSize, 0) << c.what;
        EXPECT_EQ(opened.addresses.items, record.emailAddress) << c.what;
        EXPECT_EQ(opened.playerNames.items, record.emailPlayerName) << c.what;
        EXPECT_EQ(opened.chatMessages.items, record.chatMessage) << c.what;
    }
}

// Every seat kind the e-mail game file can name travels through the record and the game unchanged;
// a number outside -1..4 is refused as a file changed since it was written.
TEST(EmailChallenge, SeatKindsTravelThroughTheRecordAndOthersAreRefused) {
    // Together the three lists use every number from -1 to 4.
    for (const std::array<std::int32_t, 4>& types :
         {std::array<std::int32_t, 4>{0, 1, 2, 3}, {4, 0, -1, -1}, {3, 4, 0, -1}}) {
        const EmailGame record = Record(types, 0, 1);
        const Result<EmailGame, Refusal> read = ParseEmailGameRecord(EmailGameRecord(record));
        ASSERT_TRUE(read.ok()) << read.reason().detail;
        EXPECT_EQ(read.value().seatTypes, types);
        const EmailChallenge opened = FromEmailRecord(read.value());
        for (Seat seat : AllSeats()) EXPECT_EQ(SeatKindNumber(opened.game.seats[seat].kind), types[seat.Index()]);
        EXPECT_EQ(ToEmailRecord(opened).seatTypes, types);
    }
    // The values -2 and 5 sit just beyond each end of the range; 127 and -128 are the limits of a
    // signed byte.
    for (std::int32_t outside : {-2, 5, 127, -128}) {
        EmailGame record = Record({0, 0, -1, -1}, 0, 1);
        // Writing the record does not refuse the number, so the refusal has to come from parsing.
        record.seatTypes[1] = outside;
        const Result<EmailGame, Refusal> read = ParseEmailGameRecord(EmailGameRecord(record));
        ASSERT_FALSE(read.ok()) << outside;
        EXPECT_EQ(read.reason().reason, RefusalReason::Changed) << outside;
        EXPECT_EQ(read.reason().detail, "a seat type is outside -1..4") << outside;
    }
}

TEST(EmailChallenge, RecordLeavesThePositionScoresAndShownSeatBehind) {
    const EmailGame record = Record({0, 1, 0, -1}, 4, 1);
    EmailChallenge playing = FromEmailRecord(record);
    // Changes only the game inside the challenge. The record is made from the dealt board and the
    // history, so it must come out equal to the first one.
    playing.game.board = Board{};
    playing.game.seats[kSeat1].score = 120;
    playing.game.state.currentSeat = kSeat3;
    EXPECT_EQ(ToEmailRecord(playing), record);

    const EmailChallenge reopened = FromEmailRecord(ToEmailRecord(playing));
    EXPECT_EQ(reopened.game.board, record.initialBoard);
    EXPECT_EQ(reopened.game.seats[kSeat1].score, 0);
    // The seat comes from the record's seat to move, 1, not from seat 3, which was showing when
    // the record was made.
    EXPECT_EQ(reopened.game.state.currentSeat, kSeat1);
}

class EmailChallengeFileTest : public testing::TempDataDir {};

TEST_F(EmailChallengeFileTest, MailedGameReopensAtThePlayedPositionWithItsScores) {
    for (unsigned seed : {11u, 12u}) {
        const test::Recorded r = test::RecordGame(seed);
        EmailChallenge sent;
        sent.game = r.played;
        sent.initialBoard = r.initial;
        sent.history = r.history;
        // Assigns from right to left, so names and addresses hold the same four texts.
        sent.addresses = sent.playerNames = {"Computer 1", "Computer 2", "Computer 3", "Computer 4"};
        sent.chatMessages = {"NONE", "NONE", "NONE", "NONE"};
        const auto file = writeEmailGameFile(ToEmailRecord(sent), DataDirectory());
        ASSERT_TRUE(file.has_value());

        const Result<EmailGame, Refusal> received = readEmailGameFile(*file);
        ASSERT_TRUE(received.ok()) << received.reason().detail;
        const EmailChallenge opened = FromEmailRecord(received.value());
        // The opened game has the dealt board and no points, so the scores compared below can only
        // have come from replaying the moves.
        const Result<ReplayedHistory> rebuilt = ReplayHistory(opened.game, opened.history);
        ASSERT_TRUE(rebuilt.ok()) << rebuilt.reason();
        const Game& position = rebuilt.value().PositionBefore(opened.history.moveCount);
        EXPECT_EQ(position.board, r.played.board) << seed;
        for (Seat seat : AllSeats()) {
            EXPECT_EQ(position.seats[seat].score, r.played.seats[seat].score) << seed << ", seat " << seat.Number();
        }
        EXPECT_EQ(opened.playerNames, sent.playerNames);
        // A record naming no seat to move is no game of ours, whatever its history.
        EmailGame noSeat = received.value();
        // Only this field differs from the record that was just replayed successfully, so the
        // refusal can have no other cause. Seats are numbered 1 to 4.
        noSeat.history.seatToMove = 9;
        const Result<CheckedGame, Refusal> refused = CheckReceivedGame(noSeat);
        ASSERT_FALSE(refused.ok()) << seed;
        EXPECT_EQ(refused.reason(),
                  (Refusal{RefusalReason::Changed, "the seat to move or the move count is out of range"}));
    }
}

}  // namespace
}  // namespace kobble
