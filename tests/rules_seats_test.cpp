// SPDX-License-Identifier: GPL-3.0-or-later
// Seats: turn order, names, the player-types screen's editing and the winner.
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "rules/Seats.h"
#include "rules_test_support.h"

namespace kobble {
namespace {

using test::BoardFromBottomRows;

using test::SeatsOf;

// The seat type: numbers 1..4 only from outside, the ranges of seats in play, arrays indexed by seat.
TEST(SeatType, NumbersRangesAndArrays) {
    // 0 and 5 are the nearest numbers outside the valid range on either side.
    for (int number : {-1, 0, 5, 99}) EXPECT_FALSE(SeatFromNumber(number).has_value()) << number;
    for (int number = 1; number <= kMaxSeats; ++number) {
        const std::optional<Seat> seat = SeatFromNumber(number);
        // Fatal, because the next lines dereference the optional.
        ASSERT_TRUE(seat.has_value()) << number;
        EXPECT_EQ(seat->Number(), number);
        // Numbers start at 1 and indexes at 0: seat 4 has index 3, the last slot of a four-element
        // array.
        EXPECT_EQ(seat->Index(), static_cast<std::size_t>(number - 1));
    }
    // Walks a range with a plain range-for, so the ranges' iteration is tested along with their
    // bounds.
    const auto numbers = [](SeatRange range) {
        std::vector<int> out;
        for (Seat seat : range) out.push_back(seat.Number());
        return out;
    };
    EXPECT_EQ(numbers(SeatsUpTo(2)), (std::vector<int>{1, 2}));
    // No seats in play and a range whose end lies before its start both give an empty range, not
    // an error.
    EXPECT_EQ(numbers(SeatsUpTo(0)), std::vector<int>{});
    EXPECT_EQ(numbers(AllSeats()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(numbers(SeatRange(3, 9)), (std::vector<int>{3, 4}));  // cut at seat 4
    EXPECT_EQ(numbers(SeatRange(3, 2)), std::vector<int>{});
    // Next takes the number of seats in play and wraps after the last one: from seat 2 it goes to
    // seat 1 with two seats, but to seat 3 with three.
    EXPECT_EQ(kSeat2.Next(2), kSeat1);
    EXPECT_EQ(kSeat2.Next(3), kSeat3);
    EXPECT_EQ(kSeat4.Next(4), kSeat1);
    SeatArray<int> byIndex{{10, 20, 30, 40}};
    // Seat 3 maps to index 2, so 30 becomes 31 and the neighbours stay as they were.
    byIndex[kSeat3] += 1;
    EXPECT_EQ(byIndex.items, (std::array<int, 4>{10, 20, 31, 40}));
    EXPECT_EQ(byIndex[kSeat1], 10);
}

// The numbers the settings file and the e-mail game file keep: -1 absent, 0 human, 1..4 a computer
// with that strategy; any other number is no kind at all.
TEST(SeatKindNumbers, RoundTripAndRefuseTheRest) {
    // These pairs are a stored format: changing a number here would change the meaning of files
    // already written.
    const std::pair<int, SeatKind> kinds[] = {
        {-1, SeatKind::Absent()},
        {0, SeatKind::Human()},
        {1, SeatKind::Computer(Strategy::Greedy)},
        {2, SeatKind::Computer(Strategy::MostCommonColour)},
        {3, SeatKind::Computer(Strategy::RarestColour)},
        {4, SeatKind::Computer(Strategy::LookAhead)},
    };
    // Each pair is checked in both directions, so the two conversions cannot drift apart.
    for (const auto& [number, kind] : kinds) {
        EXPECT_EQ(SeatKindFromNumber(number), kind) << number;
        EXPECT_EQ(SeatKindNumber(kind), number);
        EXPECT_EQ(kind.IsComputer(), number >= 1);
    }
    // -2 and 5 lie just outside the valid numbers, and the limits of int check that extreme input
    // is refused as well.
    for (int number : {-2, 5, 9, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()})
        EXPECT_EQ(SeatKindFromNumber(number), std::nullopt) << number;
    // A computer's kind names its strategy; kinds differ by strategy.
    EXPECT_EQ(SeatKind::Computer(Strategy::RarestColour).ComputerStrategy(), Strategy::RarestColour);
    EXPECT_NE(SeatKind::Computer(Strategy::Greedy), SeatKind::Computer(Strategy::LookAhead));
    EXPECT_NE(SeatKind::Human(), SeatKind::Absent());
}

// A seat may move only while pieces of its colour remain, digit n being the colour of seat n. The
// search starts after the given seat, wraps round, and looks at that seat itself last.
TEST(SeatTurns, NextSeatSkipsSeatsWithoutPieces) {
    const Seats four = SeatsOf(4, {0, 1, 2, 3});
    const Board board = BoardFromBottomRows({"1340000000"});  // no Blue
    // Seat 2 has no pieces left, so the turn passes over it to seat 3.
    EXPECT_EQ(NextSeat(board, four, kSeat1), kSeat3);
    EXPECT_EQ(NextSeat(board, four, kSeat3), kSeat4);
    EXPECT_EQ(NextSeat(board, four, kSeat4), kSeat1);
    const Seats two = SeatsOf(2, {0, 0, -1, -1});
    // Seat 2 has nothing on the board and seats 3 and 4 are not in play, so the turn comes back to
    // the seat that just moved.
    EXPECT_EQ(NextSeat(BoardFromBottomRows({"1340000000"}), two, kSeat1), kSeat1);  // only seat 1 is left
    EXPECT_EQ(NextSeat(BoardFromBottomRows({"3440000000"}), two, kSeat1), std::nullopt);  // neutral pieces only
    // With no players the result is empty even though the board still holds pieces of seat 1's
    // colour.
    EXPECT_EQ(NextSeat(board, SeatsOf(0, {0, 0, 0, 0}), kSeat1), std::nullopt);
}

// Humans and computers each have their own counter, running in seat order. In the mixed game the
// computer in seat 3 is therefore Computer 2, because the human in seat 2 does not advance the
// computers' count.
TEST(SeatNames, CountHumansAndComputersSeparately) {
    const Seats seats = SeatsOf(4, {0, 0, 0, 2});
    EXPECT_EQ(seats[kSeat3].name, " Player 3: ");
    EXPECT_EQ(seats[kSeat4].name, " Computer 1: ");
    const Seats mixed = SeatsOf(3, {3, 0, 1, -1});
    EXPECT_EQ(mixed[kSeat1].name, " Computer 1: ");
    EXPECT_EQ(mixed[kSeat2].name, " Player 1: ");
    EXPECT_EQ(mixed[kSeat3].name, " Computer 2: ");
    // Seat 4 is absent and beyond the player count, yet it is still named and takes the next
    // computer number.
    EXPECT_EQ(mixed[kSeat4].name, " Computer 3: ");
}

// The steps build on each other, so their order matters. The seats in play stay a run from seat 1:
// removing one also removes those after it, and adding one raises the count to reach it.
TEST(SeatEditing, PlayerTypesScreenRules) {
    std::mt19937 rng(2);
    Seats seats = SeatsOf(4, {0, 1, 2, 3});
    // Taking out seat 3 of four drops seat 4 too, which leaves a count of 2.
    RemoveSeat(seats, kSeat3);
    EXPECT_EQ(seats.playerCount, 2);
    EXPECT_EQ(seats[kSeat3].kind, SeatKind::Absent());
    EXPECT_EQ(seats[kSeat4].kind, SeatKind::Absent());
    SetSeatComputer(seats, kSeat3, rng);
    EXPECT_EQ(seats.playerCount, 3);
    EXPECT_TRUE(seats[kSeat3].kind.IsComputer());
    SetSeatHuman(seats, kSeat4, rng);
    EXPECT_EQ(seats.playerCount, 4);
    EXPECT_EQ(seats[kSeat4].kind, SeatKind::Human());
    RemoveSeat(seats, kSeat4);
    EXPECT_EQ(seats.playerCount, 3);
    // Seat 1 is already in play, so only its kind changes.
    SetSeatComputer(seats, kSeat1, rng);
    EXPECT_TRUE(seats[kSeat1].kind.IsComputer());
    SetSeatHuman(seats, kSeat1, rng);
    EXPECT_EQ(seats[kSeat1].kind, SeatKind::Human());
    // Brings the count down to 2 again, so that adding seat 4 next has to bridge a gap.
    RemoveSeat(seats, kSeat3);
    SetSeatComputer(seats, kSeat4, rng);  // seat 3 was absent: it gets a type 0..4
    EXPECT_EQ(seats.playerCount, 4);
    EXPECT_FALSE(seats[kSeat3].kind.IsAbsent());
    EXPECT_TRUE(seats[kSeat4].kind.IsComputer());
    RandomiseComputerSeats(seats, rng);
    // Only computer seats are drawn anew; the human keeps the seat.
    EXPECT_EQ(seats[kSeat1].kind, SeatKind::Human());
    Seats broken = SeatsOf(4, {0, 0, -1, -1});  // seats 3 and 4 in the game but absent
    RepairSeatTypes(broken, rng);
    EXPECT_TRUE(broken[kSeat3].kind.IsComputer());
    EXPECT_TRUE(broken[kSeat4].kind.IsComputer());
}

TEST(SeatEditing, RandomisingKeepsHumansAbsentSeatsAndSeatsOutOfTheGame) {
    // A fixed seed makes the draws the same on each run with a given standard library.
    std::mt19937 rng(1);
    // Seat 2 is absent though inside the count of 3, and seat 4 has a strategy though outside it;
    // randomising must leave both alone.
    Seats seats = SeatsOf(3, {0, -1, 2, 4});
    // One draw may hit the strategy the seat already had, so a change is only required somewhere
    // in the twenty rounds.
    bool drew = false;
    for (int i = 0; i < 20; ++i) {
        RandomiseComputerSeats(seats, rng);
        EXPECT_EQ(seats[kSeat1].kind, SeatKind::Human());
        EXPECT_EQ(seats[kSeat2].kind, SeatKind::Absent());
        EXPECT_TRUE(seats[kSeat3].kind.IsComputer());
        EXPECT_EQ(seats[kSeat4].kind, SeatKind::Computer(Strategy::LookAhead));  // beyond playerCount
        // Seat 3 starts with kind number 2, MostCommonColour, so any other kind proves that a draw
        // took place.
        drew |= seats[kSeat3].kind != SeatKind::Computer(Strategy::MostCommonColour);
    }
    EXPECT_TRUE(drew);
}

// Only the highest score decides: two seats sharing 50 do not tie when a third has 60. Seats
// beyond the count are left out, so in the last row -5 against -5 is a tie although seats 3 and 4
// hold 99. A human winner brings cheers, a computer boos, and a tie no sound.
TEST(SeatWinner, HighestScoreWinsSharedHighestTies) {
    struct Case { std::array<int, 4> types; std::array<int, 4> scores; int count; bool tie;
                  Seat seat; const char* text; std::optional<SoundEffect> sound; };
    const Case cases[] = {
        {{0, 1, 2, 3}, {10, 50, 20, 5}, 4, false, kSeat2, " Computer 1 is the winner!!", SoundEffect::Boos},
        {{0, 1, 2, 3}, {90, 50, 20, 5}, 4, false, kSeat1, " Player 1 is the winner!!", SoundEffect::Cheers},
        {{0, 1, 2, 3}, {50, 50, 20, 5}, 4, true, kSeat1, "The game ended in a tie!!", std::nullopt},
        {{0, 1, 2, 3}, {50, 50, 60, 5}, 4, false, kSeat3, " Computer 2 is the winner!!", SoundEffect::Boos},
        {{0, 0, 2, 3}, {-5, -5, 99, 99}, 2, true, kSeat1, "The game ended in a tie!!", std::nullopt},
    };
    for (const Case& c : cases) {
        Seats seats = SeatsOf(c.count, c.types);
        // All four seats get a score, including those out of the game, so that the test can show
        // they are ignored.
        for (Seat s : AllSeats()) seats[s].score = c.scores[s.Index()];
        const WinnerDecision d = DecideWinner(seats);
        EXPECT_EQ(d.tie, c.tie);
        // On a tie the seat in the table is only a filler and is not compared.
        if (!c.tie) {
            EXPECT_EQ(d.seat, c.seat);
        }
        // The text uses the name's own count, not the seat number: the computer in seat 3 appears
        // as Computer 2 when seat 2 is a computer too.
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.sound, c.sound);
    }
}

}  // namespace
}  // namespace kobble
