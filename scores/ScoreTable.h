// SPDX-License-Identifier: GPL-3.0-or-later
// The two ten-place high-score tables, their rating ladders and the names given to new entries.
#pragma once

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace kobble {

inline constexpr std::size_t kScoreNameLength = 15;  // the name field holds 15 characters and a NUL
inline constexpr std::size_t kScorePlaces = 10;

struct ScoreEntry {
    std::string name;        // at most kScoreNameLength bytes, never a line feed
    std::int32_t score = 0;
    std::int32_t level = 0;  // Level Mode: the level reached; Practice Mode: 0
    bool operator==(const ScoreEntry&) const = default;
};
std::ostream& operator<<(std::ostream& out, const ScoreEntry& entry);  // for test messages

// Place 1 first; scores never rise from one place to the next.
struct ScoreTable {
    std::array<ScoreEntry, kScorePlaces> entries;
    bool operator==(const ScoreTable&) const = default;
};

// The entry of an empty place: "NONE", 0, 0.
ScoreEntry EmptyScoreEntry();
// A table whose ten places are all the empty entry.
ScoreTable EmptyScoreTable();

// The name as a table stores it: cut at the first line feed (it would split the file's lines) and
// then to kScoreNameLength bytes.
std::string StoredScoreName(std::string_view name);

enum class RatingLadder { Level, Practice };

// The title of the first rung whose bound is at least score (bounds inclusive), or " Cheater" above
// the last. Every title starts with one space.
std::string_view ratingTitle(RatingLadder ladder, std::int32_t score);

// True when score beats place 10.
bool qualifies(const ScoreTable& table, std::int32_t score);

// Puts (name, score, level) into the table when it qualifies: it replaces place 10 and rises past
// every lower score, staying below equal ones. Returns whether it entered. Saving is the caller's
// (ScoresFile.h: insertScore).
bool insertIntoTable(ScoreTable& table, std::string_view name, std::int32_t score, std::int32_t level);

// The name that goes with the next new entry and the one an empty confirmation falls back to.
struct PlayerNames {
    std::string playerName = "Wigglet";
    std::string defaultPlayerName;
};

// Right after the tables are loaded: "Wigglet" while the Practice table's place 1 is below 1,
// otherwise that entry's name.
void SetDefaultPlayerName(PlayerNames& names, const ScoreTable& practiceScores);

// The high-score name is confirmed: a typed name (non-empty, not starting with a line feed) becomes
// both names; otherwise playerName falls back to defaultPlayerName.
void ConfirmPlayerName(PlayerNames& names, std::string_view typed);

}  // namespace kobble
