// SPDX-License-Identifier: GPL-3.0-or-later
// The collation's master lists: four tables of 25 places and their text file "top_scor.txt".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kobble {

inline constexpr std::size_t kMasterPlaces = 25;
inline constexpr std::size_t kMasterNameLength = 19;

// The tables in the file's order: Level Mode Untimed, Practice Mode Untimed, Level Mode Timed,
// Practice Mode Timed.
enum class MasterTable { LMU, PMU, LMT, PMT };
inline constexpr std::array<MasterTable, 4> kMasterTables = {MasterTable::LMU, MasterTable::PMU, MasterTable::LMT,
                                                             MasterTable::PMT};
inline constexpr const char* kMasterTableNames[] = {"LMU", "PMU", "LMT", "PMT"};

struct CollationDate {
    std::int32_t month = 1, day = 1, year = 2000;
    bool operator==(const CollationDate&) const = default;
};

struct MasterEntry {
    std::int32_t score = 0;
    std::string name = "NONE";
    std::int32_t platform = 0;  // 1 PC, 2 ZORTA Moonvault, 3 Webplay, others Unknown
    std::int32_t fourth = 0;    // LMU, LMT: the level; PMT: the extra number; PMU: none
    CollationDate date;
    bool operator==(const MasterEntry&) const = default;
};

using MasterList = std::array<MasterEntry, kMasterPlaces>;
using MasterLists = std::array<MasterList, 4>;

inline MasterList& ListOf(MasterLists& lists, MasterTable t) { return lists[static_cast<std::size_t>(t)]; }

// A name as the lists keep it: at most kMasterNameLength bytes, and every control byte (0..31, 127)
// and every byte 128..159 replaced by '?'. Names from mailed-in files, from the master file and from
// the posted-score logs all pass here, so that no terminal escape or line break reaches the text
// list or the page, and a name reads back from the file exactly as it was written (a trailing
// carriage return would be taken for part of a line end).
std::string ListedName(std::string_view raw);

// Whether the table's entries carry the fourth number.
bool HasFourthNumber(MasterTable table);

// The file created when there is none: empty entries dated today (two headers end in a blank).
std::string NewMasterScoresText(const CollationDate& today);
// The file as rewritten from the lists.
std::string MasterScoresText(const MasterLists& lists);
// Reads the four blocks; every header line is skipped whole, missing or unreadable numbers are 0
// and a missing name is empty.
MasterLists ParseMasterScores(std::string_view text);

}  // namespace kobble
