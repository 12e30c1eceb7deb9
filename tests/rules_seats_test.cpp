// SPDX-License-Identifier: GPL-3.0-or-later
// Seats: turn order, names, the player-types screen's editing and the winner.
#include <gtest/gtest.h>

#include "rules/Seats.h"
#include "rules_test_support.h"

namespace kobble {
namespace {

using test::BoardFromBottomRows;

using test::SeatsOf;

TEST(SeatTurns, NextSeatSkipsSeatsWithoutPieces) {
    const Seats four = SeatsOf(4, {0, 1, 2, 3});
    const Board board = BoardFromBottomRows({"1340000000"});  // no Blue
    EXPECT_EQ(NextSeat(board, four, 1), 3);
    EXPECT_EQ(NextSeat(board, four, 3), 4);
    EXPECT_EQ(NextSeat(board, four, 4), 1);
    const Seats two = SeatsOf(2, {0, 0, -1, -1});
    EXPECT_EQ(NextSeat(BoardFromBottomRows({"1340000000"}), two, 1), 1);  // only seat 1 is left
    EXPECT_EQ(NextSeat(BoardFromBottomRows({"3440000000"}), two, 1), -1);  // neutral pieces only
    EXPECT_EQ(NextSeat(board, SeatsOf(0, {0, 0, 0, 0}), 1), -1);
}

TEST(SeatNames, CountHumansAndComputersSeparately) {
    const Seats seats = SeatsOf(4, {0, 0, 0, 2});
    EXPECT_EQ(seats[3].name, " Player 3: ");
    EXPECT_EQ(seats[4].name, " Computer 1: ");
    const Seats mixed = SeatsOf(3, {3, 0, 1, -1});
    EXPECT_EQ(mixed[1].name, " Computer 1: ");
    EXPECT_EQ(mixed[2].name, " Player 1: ");
    EXPECT_EQ(mixed[3].name, " Computer 2: ");
    EXPECT_EQ(mixed[4].name, " Computer 3: ");
}

TEST(SeatEditing, PlayerTypesScreenRules) {
    std::mt19937 rng(2);
    Seats seats = SeatsOf(4, {0, 1, 2, 3});
    RemoveSeat(seats, 3);
    EXPECT_EQ(seats.playerCount, 2);
    EXPECT_EQ(seats[3].type, kSeatAbsent);
    EXPECT_EQ(seats[4].type, kSeatAbsent);
    SetSeatComputer(seats, 3, rng);
    EXPECT_EQ(seats.playerCount, 3);
    EXPECT_TRUE(IsComputerType(seats[3].type));
    SetSeatHuman(seats, 4, rng);
    EXPECT_EQ(seats.playerCount, 4);
    EXPECT_EQ(seats[4].type, kSeatHuman);
    RemoveSeat(seats, 4);
    EXPECT_EQ(seats.playerCount, 3);
    SetSeatComputer(seats, 1, rng);
    EXPECT_TRUE(IsComputerType(seats[1].type));
    SetSeatHuman(seats, 1, rng);
    EXPECT_EQ(seats[1].type, kSeatHuman);
    RemoveSeat(seats, 3);
    SetSeatComputer(seats, 4, rng);  // seat 3 was absent: it gets a type 0..4
    EXPECT_EQ(seats.playerCount, 4);
    EXPECT_GE(seats[3].type, 0);
    EXPECT_TRUE(IsComputerType(seats[4].type));
    RandomiseComputerSeats(seats, rng);
    EXPECT_EQ(seats[1].type, kSeatHuman);
    Seats broken = SeatsOf(4, {0, 0, 9, -7});
    RepairSeatTypes(broken, rng);
    EXPECT_TRUE(IsComputerType(broken[3].type));
    EXPECT_TRUE(IsComputerType(broken[4].type));
}

TEST(SeatEditing, RandomisingKeepsHumansAbsentSeatsAndSeatsOutOfTheGame) {
    std::mt19937 rng(1);
    Seats seats = SeatsOf(3, {0, -1, 2, 4});
    bool drew = false;
    for (int i = 0; i < 20; ++i) {
        RandomiseComputerSeats(seats, rng);
        EXPECT_EQ(seats[1].type, kSeatHuman);
        EXPECT_EQ(seats[2].type, kSeatAbsent);
        EXPECT_TRUE(IsComputerType(seats[3].type));
        EXPECT_EQ(seats[4].type, 4);  // beyond playerCount
        drew |= seats[3].type != 2;
    }
    EXPECT_TRUE(drew);
}

TEST(SeatWinner, HighestScoreWinsSharedHighestTies) {
    struct Case { std::array<int, 4> types; std::array<int, 4> scores; int count; bool tie;
                  int seat; const char* text; std::optional<SoundEffect> sound; };
    const Case cases[] = {
        {{0, 1, 2, 3}, {10, 50, 20, 5}, 4, false, 2, " Computer 1 is the winner!!", SoundEffect::Boos},
        {{0, 1, 2, 3}, {90, 50, 20, 5}, 4, false, 1, " Player 1 is the winner!!", SoundEffect::Cheers},
        {{0, 1, 2, 3}, {50, 50, 20, 5}, 4, true, 1, "The game ended in a tie!!", std::nullopt},
        {{0, 1, 2, 3}, {50, 50, 60, 5}, 4, false, 3, " Computer 2 is the winner!!", SoundEffect::Boos},
        {{0, 0, 2, 3}, {-5, -5, 99, 99}, 2, true, 1, "The game ended in a tie!!", std::nullopt},
    };
    for (const Case& c : cases) {
        Seats seats = SeatsOf(c.count, c.types);
        for (int s = 1; s <= 4; ++s) seats[s].score = c.scores[s - 1];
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
