// SPDX-License-Identifier: GPL-3.0-or-later
// One replay checks a received history and shows it: hostile histories are refused with their
// reason, and the catch-up of every accepted one ends at the position the check found.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "PieceNames.h"
#include "computer/Replay.h"
#include "computer/Strategies.h"
#include "email/EmailGameFile.h"
#include "email/ReceivedGame.h"
#include "rules/Deal.h"
#include "rules_test_support.h"

namespace kobble {
namespace {

using test::BoardFromBottomRows;

// A record of these seats, this dealt board and these moves, each the seat's latest as recorded.
EmailGame RecordOf(std::array<std::int32_t, 4> types, const Board& dealt, const std::vector<MoveRecord>& moves,
                   int seatToMove) {
    EmailGame g;
    g.seatTypes = types;
    for (Seat s : AllSeats()) {
        const std::size_t i = s.Index();
        const std::string number = std::to_string(s.Number());
        g.emailAddress[i] = types[i] == kSeatAbsent ? "NONE" : types[i] == kSeatHuman ? "p" + number + "@example.com"
                                                                                        : "Computer 1";
        g.emailPlayerName[i] = g.emailAddress[i];
        g.chatMessage[i] = "NONE";
    }
    for (const MoveRecord& move : moves) EXPECT_TRUE(RecordMove(g.history, move));
    g.history.seatToMove = seatToMove;
    g.initialBoard = dealt;
    return g;
}

Board RandomBoard(unsigned seed) {
    std::mt19937 rng(seed);
    Board board;
    DealRandomBoard(board, rng);
    return board;
}

// The cell a greedy computer in seat 2 of seats {human, greedy, human} plays after seat 1 took (1, 10).
Cell GreedyReply(const Board& dealt) {
    Game game;
    game.board = dealt;
    game.seats = test::SeatsOf(3, {0, 1, 0, -1});
    NullMoveView silent;
    SelectAt(game, {1, 10});
    ExecuteMove(game, {GameMode::Email, kSeat1, 0, true}, silent);
    return ChooseMove(game.board, game.seats, kSeat2, Strategy::Greedy);
}

// Opens a checked game and shows its catch-up step by step as the e-mail screen does; the shown game
// must end where the check left it.
void ExpectCatchUpEndsAtTheCheckedPosition(const CheckedGame& checked, const char* what) {
    OpenedGame opened = OpenCheckedGame(checked);
    Game& shown = opened.challenge.game;
    NullMoveView view;
    for (const ReplayStep& step : opened.catchUp) ShowReplayStep(shown, step, view, true);
    const Game& position = checked.replayed.PositionBefore(checked.record.history.moveCount);
    EXPECT_EQ(shown.board, position.board) << what;
    EXPECT_EQ(shown.seats, position.seats) << what;
    EXPECT_EQ(shown.state.currentSeat, SeatToMove(checked.record.history)) << what;
}

// A full board of columns: blue in columns 1..3 and 7..10, purple between, no orange at all.
Board NoOrangeBoard() {
    Board board;
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) board[c][r] = c <= 3 || c >= 7 ? Blue : Purple;
    return board;
}

TEST(ReceivedHistory, HostileHistoriesAreRefusedWithTheirReason) {
    const Board noOrange = NoOrangeBoard();
    const Board row = BoardFromBottomRows({"1234000000"});
    const Board dealt = RandomBoard(21);
    const Cell reply = GreedyReply(dealt);
    const MoveRecord notTheReply = reply == Cell{2, 10} ? MoveRecord{{3, 10}, Seat(2)} : MoveRecord{{2, 10}, Seat(2)};
    const struct {
        const char* what;
        EmailGame record;
        std::string detail;  // "" for a history the game would have recorded
    } cases[] = {
        {"seat 1 out from the deal, yet moving first", RecordOf({0, 0, -1, -1}, noOrange, {{{1, 10}, Seat(1)}}, 2),
         "move 0 is not by the seat whose turn it was"},
        {"seat 1 out from the deal, seat 2 moving first", RecordOf({0, 0, -1, -1}, noOrange, {{{1, 10}, Seat(2)}}, 2),
         ""},
        {"a seat knocked out, still moving",
         RecordOf({0, 0, 0, -1}, row, {{{2, 10}, Seat(1)}, {{1, 10}, Seat(2)}}, 3), "move 1 is not by the seat whose turn it was"},
        {"a seat moving out of turn", RecordOf({0, 0, 0, -1}, row, {{{1, 10}, Seat(2)}}, 3),
         "move 0 is not by the seat whose turn it was"},
        {"a move on an emptied cell", RecordOf({0, 0, -1, -1}, row, {{{4, 10}, Seat(1)}, {{4, 10}, Seat(2)}}, 1),
         "move 1 is not on a piece"},
        {"a move off the board", RecordOf({0, 0, -1, -1}, row, {{{1, 10}, Seat(1)}, {{11, 10}, Seat(2)}}, 1),
         "move 1 lies outside the board"},
        {"a computer's move that is not its strategy's",
         RecordOf({0, 1, 0, -1}, dealt, {{{1, 10}, Seat(1)}, notTheReply}, 3), "move 1 is not the computer's own move"},
        {"a computer's own move", RecordOf({0, 1, 0, -1}, dealt, {{{1, 10}, Seat(1)}, {reply, Seat(2)}}, 3), ""},
        {"a move after the game is over",
         RecordOf({0, 0, -1, -1}, BoardFromBottomRows({"1100000000"}), {{{1, 10}, Seat(1)}, {{1, 10}, Seat(2)}}, 1),
         "move 1 comes after the game is over"},
        {"the seat to move not the next", RecordOf({0, 0, 0, -1}, row, {{{1, 10}, Seat(1)}}, 3),
         "the seat to move is not the next seat"},
    };
    for (const auto& c : cases) {
        const Result<CheckedGame, Refusal> checked = CheckReceivedGame(c.record);
        if (c.detail.empty()) {
            EXPECT_TRUE(checked.ok()) << c.what << ": " << checked.reason().detail;
            if (checked.ok()) ExpectCatchUpEndsAtTheCheckedPosition(checked.value(), c.what);
            continue;
        }
        EXPECT_FALSE(checked.ok()) << c.what;
        if (!checked.ok()) {
            EXPECT_EQ(checked.reason(), (Refusal{RefusalReason::Changed, c.detail})) << c.what;
        }
    }
}

// Games played by the rules, opened at every turn of theirs: the catch-up shows exactly the steps the
// check played, ending where it did.
TEST(ReceivedHistory, CatchUpAtEveryTurnEndsAtTheCheckedPosition) {
    for (const std::array<std::int32_t, 4> types :
         {std::array<std::int32_t, 4>{0, 0, -1, -1}, {0, 2, 0, -1}, {3, 0, 4, 0}, {0, 0, 0, 0}}) {
        Game game;
        game.board = RandomBoard(31);
        game.seats.playerCount = 0;
        for (Seat s : AllSeats()) {
            game.seats[s].kind = *SeatKindFromNumber(types[s.Index()]);
            game.seats.playerCount += types[s.Index()] != kSeatAbsent;
        }
        EmailGame record = RecordOf(types, game.board, {}, 1);
        std::optional<Seat> seat = NextSeat(game.board, game.seats, Seat(game.seats.playerCount));
        NullMoveView silent;
        while (seat) {
            if (game.seats[*seat].kind.IsComputer()) {
                const Cell cell = ChooseMove(game.board, game.seats, *seat, game.seats[*seat].kind.ComputerStrategy());
                SelectAt(game, cell);
            } else {
                record.history.seatToMove = seat->Number();
                const Result<CheckedGame, Refusal> checked = CheckReceivedGame(record);
                ASSERT_TRUE(checked.ok()) << record.history.moveCount << ": " << checked.reason().detail;
                ExpectCatchUpEndsAtTheCheckedPosition(checked.value(), "a played game");
                SelectAt(game, {1, 10});
            }
            RecordMove(record.history, {game.state.selectedCell, *seat});
            ExecuteMove(game, {GameMode::Email, *seat, 0, true}, silent);
            seat = NextSeat(game.board, game.seats, *seat);
        }
    }
}

// A received human name stays printable text no longer than its field's 63 bytes, whatever the sender
// put in the record.
TEST(ReceivedHistory, HumanNamesStayPrintableAndBounded) {
    const struct {
        const char* what;
        std::string name;  // seat 1's, as the record carries it (cut to its field)
        std::optional<std::string> kept;  // none: the file is refused
    } cases[] = {
        {"a plain name", "Ann", "Ann"},
        {"a Latin-1 name", "Zo\xeb", "Zo\xeb"},
        {"a name with a line break and a header", "Ann\r\nBcc: spy@evil.example", std::nullopt},
        {"a name with an escape sequence", "Ann\x1b[2J", std::nullopt},
        {"a name of 63 bytes", std::string(63, 'n'), std::string(63, 'n')},
        {"a name filling its field without a terminator", std::string(64, 'n'), std::string(63, 'n')},
    };
    for (const auto& c : cases) {
        EmailGame record = RecordOf({0, 0, -1, -1}, RandomBoard(5), {{{1, 10}, Seat(1)}}, 2);
        std::vector<std::uint8_t> bytes = EmailGameRecord(record);
        std::fill_n(bytes.begin() + 260, 64, 0);  // seat 1's name field
        std::copy(c.name.begin(), c.name.end(), bytes.begin() + 260);
        const Result<EmailGame, Refusal> parsed = ParseEmailGameRecord(bytes);
        ASSERT_TRUE(parsed.ok()) << c.what;
        const Result<CheckedGame, Refusal> checked = CheckReceivedGame(parsed.value());
        ASSERT_EQ(checked.ok(), c.kept.has_value()) << c.what;
        if (c.kept) {
            EXPECT_EQ(checked.value().record.emailPlayerName[0], *c.kept) << c.what;
        }
    }
}

}  // namespace
}  // namespace kobble
