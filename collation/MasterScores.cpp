// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing the master lists' text file.
#include "collation/MasterScores.h"

#include <vector>

#include "scores/NumberText.h"

namespace kobble {
namespace {

// Turns the four master lists into text and back, one header line and kMasterPlaces entries for
// each table. EntryText and ReadEntry must agree on the order of lines: score, name, platform, the
// fourth number where HasFourthNumber allows it, then the date. The header arrays are indexed by
// MasterTable, so their order must follow the enum. The reader skips headers without comparing
// them, so a fresh file and a rewritten one both read back.
constexpr const char* kHeaders[] = {"Level Mode Untimed Top Scores\n", "Practice Mode Untimed Top Scores\n",
                                    "Level Mode Timed Top Scores\n", "Practice Mode Timed Top Scores\n"};
constexpr const char* kNewHeaders[] = {"Level Mode Untimed Top Scores \n", "Practice Mode Untimed Top Scores\n",
                                       "Level Mode Timed Top Scores \n", "Practice Mode Timed Top Scores\n"};

std::string DateLine(const CollationDate& d) {
    return std::to_string(d.month) + " " + std::to_string(d.day) + " " + std::to_string(d.year) + "\n";
}

std::string EntryText(MasterTable table, const MasterEntry& e) {
    std::string out = std::to_string(e.score) + "\n" + e.name + "\n" + std::to_string(e.platform) + "\n";
    if (HasFourthNumber(table)) out += std::to_string(e.fourth) + "\n";
    return out + DateLine(e.date);
}

// The empty entry of a freshly created file: the timed tables come from another edition (2), and
// an empty Practice Timed entry's extra number is 120.
MasterEntry NewEntry(MasterTable table, const CollationDate& today) {
    // Score 0 and the name "NONE" come from MasterEntry's defaults.
    MasterEntry e;
    e.platform = (table == MasterTable::LMT || table == MasterTable::PMT) ? 2 : 0;
    e.fourth = table == MasterTable::PMT ? 120 : 0;
    e.date = today;
    return e;
}

// Hands out views into the caller's text, which must outlive them. Past the end it keeps returning
// empty lines, so a file cut short still fills all the lists.
class LineReader {
public:
    explicit LineReader(std::string_view text) : text_(text) {}
    std::string_view Next() {
        const std::size_t end = text_.find('\n');
        std::string_view line = text_.substr(0, end);
        // A last line without a line feed needs its own case: npos + 1 wraps to 0, and the text
        // would start over.
        text_ = end == std::string_view::npos ? std::string_view() : text_.substr(end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

private:
    std::string_view text_;
};

CollationDate ParseDate(std::string_view line) {
    CollationDate d;
    // Each call moves the line past the number it took, so the order matters: "3 14 2001" gives
    // month 3, day 14, year 2001.
    d.month = TakeInteger(line).value_or(0);
    d.day = TakeInteger(line).value_or(0);
    d.year = TakeInteger(line).value_or(0);
    return d;
}

MasterEntry ReadEntry(MasterTable table, LineReader& in) {
    MasterEntry e;
    e.score = LeadingInteger(in.Next());
    e.name = ListedName(in.Next());
    e.platform = LeadingInteger(in.Next());
    // No line is taken for PMU. Taking one would shift every line after it.
    e.fourth = HasFourthNumber(table) ? LeadingInteger(in.Next()) : 0;
    e.date = ParseDate(in.Next());
    return e;
}

}  // namespace

std::string ListedName(std::string_view raw) {
    std::string name(raw.substr(0, kMasterNameLength));
    for (char& c : name) {
        // Where char is signed, bytes from 0x80 up are negative and would pass for control bytes
        // below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && byte <= 0x9F)) c = '?';
    }
    return name;
}

bool HasFourthNumber(MasterTable table) { return table != MasterTable::PMU; }

std::string NewMasterScoresText(const CollationDate& today) {
    std::string out;
    for (MasterTable t : kMasterTables) {
        out += kNewHeaders[static_cast<std::size_t>(t)];
        for (std::size_t p = 0; p < kMasterPlaces; ++p) out += EntryText(t, NewEntry(t, today));
    }
    return out;
}

std::string MasterScoresText(const MasterLists& lists) {
    std::string out;
    for (MasterTable t : kMasterTables) {
        out += kHeaders[static_cast<std::size_t>(t)];
        for (const MasterEntry& e : lists[static_cast<std::size_t>(t)]) out += EntryText(t, e);
    }
    return out;
}

MasterLists ParseMasterScores(std::string_view text) {
    MasterLists lists;
    LineReader in(text);
    for (MasterTable t : kMasterTables) {
        in.Next();  // the header
        for (MasterEntry& e : ListOf(lists, t)) e = ReadEntry(t, in);
    }
    return lists;
}

}  // namespace kobble
