// SPDX-License-Identifier: GPL-3.0-or-later
// Score tables: qualification, the single upward pass of insertion, both rating ladders, player names.
#include <gtest/gtest.h>

#include "scores/ScoreTable.h"

namespace kobble {
namespace {

// Checks score tables against ones laid out by hand. TableOf fills places from the top in the
// order given and leaves the rest as EmptyScoreTable() made them. It neither sorts nor checks, so
// a list must run from high to low and be no longer than the table. The tests then insert, or
// derive names and titles, and compare whole entries where position matters.
ScoreTable TableOf(std::initializer_list<std::int32_t> scores) {
    ScoreTable t = EmptyScoreTable();
    std::size_t place = 0;
    for (std::int32_t s : scores) {
        // Names follow the place, P1, P2 and so on, so entries with equal scores can still be told
        // apart after an insertion.
        t.entries[place] = {std::string("P").append(std::to_string(place + 1)), s, 0};
        ++place;
    }
    return t;
}

TEST(ScoreTable, QualifiesOnlyAbovePlaceTen) {
    const ScoreTable empty = EmptyScoreTable();
    EXPECT_TRUE(qualifies(empty, 1));
    // Zero is refused even with every place free, so 1 is the lowest score that enters.
    EXPECT_FALSE(qualifies(empty, 0));
    EXPECT_FALSE(qualifies(empty, -100));
    const ScoreTable full = TableOf({90, 80, 70, 60, 50, 40, 30, 20, 10, 5});
    // Place ten holds 5: a tie with it is refused, and 6 is the first score to get in.
    EXPECT_FALSE(qualifies(full, 5));
    EXPECT_TRUE(qualifies(full, 6));
}

TEST(ScoreTable, InsertionRisesPastLowerScoresAndStaysBelowEqualOnes) {
    ScoreTable t = TableOf({900, 700, 700, 500, 400, 300, 200, 100, 50, 10});
    // The new 700 passes 50, 100, 200, 300, 400 and 500, each of which drops one place, and stops
    // under P3, whose 700 was there first.
    ASSERT_TRUE(insertIntoTable(t, "New", 700, 3));
    EXPECT_EQ(t.entries[1].name, "P2");
    EXPECT_EQ(t.entries[2].name, "P3");
    EXPECT_EQ(t.entries[3], (ScoreEntry{"New", 700, 3}));
    EXPECT_EQ(t.entries[4].score, 500);
    EXPECT_EQ(t.entries[9].score, 50);  // 10 fell out

    ScoreTable empty = EmptyScoreTable();
    ASSERT_TRUE(insertIntoTable(empty, "Top", 1, 1));
    EXPECT_EQ(empty.entries[0], (ScoreEntry{"Top", 1, 1}));
    EXPECT_EQ(empty.entries[1], EmptyScoreEntry());
}

TEST(ScoreTable, ScoresThatDoNotQualifyChangeNothing) {
    ScoreTable t = TableOf({90, 80, 70, 60, 50, 40, 30, 20, 10, 5});
    const ScoreTable before = t;
    EXPECT_FALSE(insertIntoTable(t, "Equal", 5, 0));
    EXPECT_FALSE(insertIntoTable(t, "Less", 4, 0));
    EXPECT_EQ(t, before);
}

TEST(ScoreTable, StoredNamesFitTheFieldAndKeepTheFileLines) {
    ScoreTable t = EmptyScoreTable();
    insertIntoTable(t, "ABCDEFGHIJKLMNOPQRST", 10, 0);
    EXPECT_EQ(t.entries[0].name, "ABCDEFGHIJKLMNO");
    insertIntoTable(t, "two\nlines", 20, 0);  // a line feed would shift every later line of the file
    // 20 beats the stored 10, so this entry is now on top; its name ends where the line feed
    // stood.
    EXPECT_EQ(t.entries[0].name, "two");
}

TEST(RatingTitle, BoundsAreInclusive) {
    struct Case { RatingLadder ladder; std::int32_t score; const char* title; };
    const Case cases[] = {
        {RatingLadder::Level, -5, " Puzzled"},         {RatingLadder::Level, 0, " Puzzled"},
        {RatingLadder::Level, 500, " Puzzled"},        {RatingLadder::Level, 501, " Beginner"},
        {RatingLadder::Level, 8000, " Sophomore"},     {RatingLadder::Level, 82384, " Kobble Master"},
        {RatingLadder::Level, 82385, " Zaffro"},       {RatingLadder::Level, 91397, " Zaffro"},
        {RatingLadder::Level, 91398, " Cheater"},      {RatingLadder::Practice, 450, " Puzzled"},
        {RatingLadder::Practice, 451, " Beginner"},    {RatingLadder::Practice, 13500, " Kobble Master"},
        {RatingLadder::Practice, 13501, " Zaffro"},    {RatingLadder::Practice, 15000, " Zaffro"},
        {RatingLadder::Practice, 15001, " Cheater"},   {RatingLadder::Practice, 2147483647, " Cheater"},
    };
    for (const Case& c : cases) EXPECT_EQ(ratingTitle(c.ladder, c.score), c.title) << c.score;
}

TEST(PlayerNames, DefaultComesFromThePracticeLeader) {
    PlayerNames names;
    EXPECT_EQ(names.playerName, "Wigglet");
    SetDefaultPlayerName(names, EmptyScoreTable());
    EXPECT_EQ(names.defaultPlayerName, "Wigglet");
    SetDefaultPlayerName(names, TableOf({120, 5}));
    EXPECT_EQ(names.defaultPlayerName, "P1");
}

TEST(PlayerNames, EmptyConfirmationFallsBackToTheLastTypedName) {
    PlayerNames names;
    SetDefaultPlayerName(names, EmptyScoreTable());
    // With the current name cleared, the name expected below can only come from defaultPlayerName.
    names.playerName.clear();
    ConfirmPlayerName(names, "");
    EXPECT_EQ(names.playerName, "Wigglet");
    ConfirmPlayerName(names, "Ann");
    EXPECT_EQ(names.playerName, "Ann");
    EXPECT_EQ(names.defaultPlayerName, "Ann");
    // Nothing stands before the line feed, so this counts as an empty confirmation and yields Ann,
    // the default set by the confirmation before.
    ConfirmPlayerName(names, "\nBob");
    EXPECT_EQ(names.playerName, "Ann");
}

}  // namespace
}  // namespace kobble
