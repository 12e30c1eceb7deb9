// SPDX-License-Identifier: GPL-3.0-or-later
// Score table insertion, qualification, ratings and player names.
#include "scores/ScoreTable.h"

#include <ostream>
#include <utility>

namespace kobble {
namespace {

// Keeps a sorted table of high scores, turns a score into a title and tracks the names offered for
// new entries. Insertion overwrites the last place and swaps the entry upward, which works only
// because the table is already in descending order. The title lookup climbs one of two bound lists
// that share a single list of titles.
constexpr std::size_t kRungs = 31;

// One title more than there are bounds: the last is for scores past the final bound.
constexpr std::array<std::string_view, kRungs + 1> kTitles = {
    " Puzzled",    " Beginner",   " Freshman",   " Novice",     " Amateur",    " Apprentice",   " Rookie",
    " Sophomore",  " Junior",     " Associate",  " Contestant", " Player",     " Specialist",   " Senior",
    " Veteran",    " Competitor", " Enthusiast", " Gamer",      " Contender",  " Winner",       " Pro",
    " All-Star",   " Hero",       " Ace",        " Champion",   " Expert",     " Whiz",         " Genius",
    " Virtuoso",   " Kobble Master", " Zaffro",  " Cheater",
};

constexpr std::array<std::int32_t, kRungs> kLevelBounds = {
    500,   1250,  2350,  3275,  4455,  5544,  6789,  8000,  9591,  11111, 13579, 16161, 18765, 20915, 23456, 26240,
    28261, 30303, 32923, 35791, 38383, 41414, 44444, 47748, 50505, 54321, 57913, 61234, 67890, 82384, 91397,
};

constexpr std::array<std::int32_t, kRungs> kPracticeBounds = {
    450,  900,  1375, 1776, 2118, 2486, 2772, 3000, 3356,  3636,  3938,  4444,  4949,  5321,  5678, 6000,
    6543, 6969, 7473, 7890, 8421, 8765, 9292, 9643, 10101, 10801, 11567, 12211, 13000, 13500, 15000,
};

}  // namespace

std::ostream& operator<<(std::ostream& out, const ScoreEntry& entry) {
    return out << '{' << entry.name << ", " << entry.score << ", " << entry.level << '}';
}

ScoreEntry EmptyScoreEntry() { return {"NONE", 0, 0}; }

ScoreTable EmptyScoreTable() {
    ScoreTable table;
    table.entries.fill(EmptyScoreEntry());
    return table;
}

std::string StoredScoreName(std::string_view name) {
    name = name.substr(0, name.find('\n'));
    return std::string(name.substr(0, kScoreNameLength));
}

std::string_view ratingTitle(RatingLadder ladder, std::int32_t score) {
    const auto& bounds = ladder == RatingLadder::Level ? kLevelBounds : kPracticeBounds;
    std::size_t rung = 0;
    while (rung < kRungs && score > bounds[rung]) ++rung;
    return kTitles[rung];
}

// Looking at the last place is enough because it holds the lowest score. Empty places hold 0, so a
// score of 0 or less does not enter an empty table.
bool qualifies(const ScoreTable& table, std::int32_t score) { return score > table.entries.back().score; }

bool insertIntoTable(ScoreTable& table, std::string_view name, std::int32_t score, std::int32_t level) {
    if (!qualifies(table, score)) return false;
    auto& e = table.entries;
    e.back() = {StoredScoreName(name), score, level};
    // Only the new entry can be out of order, so one upward pass settles it.
    for (std::size_t i = kScorePlaces - 1; i > 0; --i) {
        // The strict comparison leaves an older equal score above the new one.
        if (e[i - 1].score < e[i].score) std::swap(e[i - 1], e[i]);
    }
    return true;
}

void SetDefaultPlayerName(PlayerNames& names, const ScoreTable& practiceScores) {
    const ScoreEntry& best = practiceScores.entries.front();
    // A best score below 1 means place 1 may be an empty entry, whose "NONE" must not be offered
    // as a player's name.
    names.defaultPlayerName = best.score < 1 ? "Wigglet" : best.name;
}

void ConfirmPlayerName(PlayerNames& names, std::string_view typed) {
    // The empty test must come first, as front() needs at least one character.
    if (!typed.empty() && typed.front() != '\n') {
        names.playerName = std::string(typed);
        names.defaultPlayerName = std::string(typed);
    } else {
        names.playerName = names.defaultPlayerName;
    }
}

}  // namespace kobble
