// SPDX-License-Identifier: GPL-3.0-or-later
// Seats: turn order, names, the player-types screen's editing and the winner.
#include <gtest/gtest.h>

#include "rules/Seats.h"
#include "rules_test_support.h"

namespace kobble {
namespace {

using test::BoardFromBottomRows;

using test::SeatsOf;

// The seat type: numbers 1..4 only from outside, the ranges of seats in play, arrays indexed by seat.
TEST(SeatType, NumbersRangesAndArrays) {
    for (int number : {-1, 0, 5, 99}) EXPECT_FALSE(SeatFromNumber(number).has_value()) << number;
    for (int number = 1; number <= kMaxSeats; ++number) {
        const std::optional<Seat> seat = SeatFromNumber(number);
        ASSERT_TRUE(seat.has_value()) << number;
        EXPECT_EQ(seat->Number(), number);
        EXPECT_EQ(seat->Index(), static_cast<std::size_t>(number - 1));
    }
    const auto numbers = [](SeatRange range) {
        std::vector<int> out;
        for (Seat seat : range) out.push_back(seat.Number());
        return out;
    };
    EXPECT_EQ(numbers(SeatsUpTo(2)), (std::vector<int>{1, 2}));
    EXPECT_EQ(numbers(SeatsUpTo(0)), std::vector<int>{});
    EXPECT_EQ(numbers(AllSeats()), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(numbers(SeatRange(3, 9)), (std::vector<int>{3, 4}));  // cut at seat 4
    EXPECT_EQ(numbers(SeatRange(3, 2)), std::vector<int>{});
    EXPECT_EQ(kSeat2.Next(2), kSeat1);
    EXPECT_EQ(kSeat2.Next(3), kSeat3);
    EXPECT_EQ(kSeat4.Next(4), kSeat1);
    SeatArray<int> byIndex{{10, 20, 30, 40}};
    byIndex[kSeat3] += 1;
    EXPECT_EQ(byIndex.items, (std::array<int, 4>{10, 20, 31, 40}));
    EXPECT_EQ(byIndex[kSeat1], 10);
}

TEST(SeatTurns, NextSeatSkipsSeatsWithoutPieces) {
    const Seats four = SeatsOf(4, {0, 1, 2, 3});
    const Board board = BoardFromBottomRows({"1340000000"});  // no Blue
    EXPECT_EQ(NextSeat(board, four, kSeat1), kSeat3);
    EXPECT_EQ(NextSeat(board, four, kSeat3), kSeat4);
    EXPECT_EQ(NextSeat(board, four, kSeat4), kSeat1);
    const Seats two = SeatsOf(2, {0, 0, -1, -1});
    EXPECT_EQ(NextSeat(BoardFromBottomRows({"1340000000"}), two, kSeat1), kSeat1);  // only seat 1 is left
    EXPECT_EQ(NextSeat(BoardFromBottomRows({"3440000000"}), two, kSeat1), std::nullopt);  // neutral pieces only
    EXPECT_EQ(NextSeat(board, SeatsOf(0, {0, 0, 0, 0}), kSeat1), std::nullopt);
}

TEST(SeatNames, CountHumansAndComputersSeparately) {
    const Seats seats = SeatsOf(4, {0, 0, 0, 2});
    EXPECT_EQ(seats[kSeat3].name, " Player 3: ");
    EXPECT_EQ(seats[kSeat4].name, " Computer 1: ");
    const Seats mixed = SeatsOf(3, {3, 0, 1, -1});
    EXPECT_EQ(mixed[kSeat1].name, " Computer 1: ");
    EXPECT_EQ(mixed[kSeat2].name, " Player 1: ");
    EXPECT_EQ(mixed[kSeat3].name, " Computer 2: ");
    EXPECT_EQ(mixed[kSeat4].name, " Computer 3: ");
}

TEST(SeatEditing, PlayerTypesScreenRules) {
    std::mt19937 rng(2);
    Seats seats = SeatsOf(4, {0, 1, 2, 3});
    RemoveSeat(seats, kSeat3);
    EXPECT_EQ(seats.playerCount, 2);
    EXPECT_EQ(seats[kSeat3].type, kSeatAbsent);
    EXPECT_EQ(seats[kSeat4].type, kSeatAbsent);
    SetSeatComputer(seats, kSeat3, rng);
    EXPECT_EQ(seats.playerCount, 3);
    EXPECT_TRUE(IsComputerType(seats[kSeat3].type));
    SetSeatHuman(seats, kSeat4, rng);
    EXPECT_EQ(seats.playerCount, 4);
    EXPECT_EQ(seats[kSeat4].type, kSeatHuman);
    RemoveSeat(seats, kSeat4);
    EXPECT_EQ(seats.playerCount, 3);
    SetSeatComputer(seats, kSeat1, rng);
    EXPECT_TRUE(IsComputerType(seats[kSeat1].type));
    SetSeatHuman(seats, kSeat1, rng);
    EXPECT_EQ(seats[kSeat1].type, kSeatHuman);
    RemoveSeat(seats, kSeat3);
    SetSeatComputer(seats, kSeat4, rng);  // seat 3 was absent: it gets a type 0..4
    EXPECT_EQ(seats.playerCount, 4);
    EXPECT_GE(seats[kSeat3].type, 0);
    EXPECT_TRUE(IsComputerType(seats[kSeat4].type));
    RandomiseComputerSeats(seats, rng);
    EXPECT_EQ(seats[kSeat1].type, kSeatHuman);
    Seats broken = SeatsOf(4, {0, 0, 9, -7});
    RepairSeatTypes(broken, rng);
    EXPECT_TRUE(IsComputerType(broken[kSeat3].type));
    EXPECT_TRUE(IsComputerType(broken[kSeat4].type));
}

TEST(SeatEditing, RandomisingKeepsHumansAbsentSeatsAndSeatsOutOfTheGame) {
    std::mt19937 rng(1);
    Seats seats = SeatsOf(3, {0, -1, 2, 4});
    bool drew = false;
    for (int i = 0; i < 20; ++i) {
        RandomiseComputerSeats(seats, rng);
        EXPECT_EQ(seats[kSeat1].type, kSeatHuman);
        EXPECT_EQ(seats[kSeat2].type, kSeatAbsent);
        EXPECT_TRUE(IsComputerType(seats[kSeat3].type));
        EXPECT_EQ(seats[kSeat4].type, 4);  // beyond playerCount
        drew |= seats[kSeat3].type != 2;
    }
    EXPECT_TRUE(drew);
}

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
        for (Seat s : AllSeats()) seats[s].score = c.scores[s.Index()];
        const WinnerDecision d = DecideWinner(seats);
        EXPECT_EQ(d.tie, c.tie);
        if (!c.tie) {
            EXPECT_EQ(d.seat, c.seat);
        }
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.sound, c.sound);
    }
}

}  // namespace
}  // namespace kobble
