// SPDX-License-Identifier: GPL-3.0-or-later
// Writing, reading and resetting the scores file.
#include "scores/ScoresFile.h"

#include <algorithm>

#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "scores/FileCodec.h"
#include "scores/NumberText.h"

namespace kobble {
namespace {

// Turns the two score tables into a fixed line layout and back, and keeps the file and memory in
// step. On the way out the text is padded to a block and encoded; on the way in the block is
// decoded, split into lines and picked apart by line number. Changes made through insertScore and
// clearAllScores are noted in the tables' unsaved fields first, and a successful Save clears them.
// insertScore reads the file again under its lock and redoes the waiting changes before it adds
// the new score, so the lock must be held from that read to the write.
constexpr std::size_t kLastTableLine = 93;  // the Practice table ends here; timed blocks follow
constexpr std::string_view kEditionCode = "1";

std::string EntryLines(const std::string& name, std::int32_t middle, std::int32_t score) {
    return StoredScoreName(name) + "\n" + std::to_string(middle) + "\n" + std::to_string(score) + "\n";
}

// Holds the place of a timed block, so that the blocks after it start at the line numbers the
// reader expects.
std::string EmptyTimedBlock() {
    std::string block;
    for (std::size_t i = 0; i < kScorePlaces; ++i) block += EntryLines("NONE", 0, 0);
    return block;
}

// Sets one table's places from the lines of its block; missing lines leave values alone.
void ApplyBlock(const std::vector<std::string>& lines, std::size_t first, bool hasLevel, ScoreTable& table) {
    for (std::size_t i = 0; i < kScorePlaces; ++i) {
        const std::size_t at = first + 3 * i;
        ScoreEntry& e = table.entries[i];
        if (at < lines.size()) e.name = StoredScoreName(lines[at]);
        // The three lines are checked one by one, so a text that ends after a name sets the name
        // and leaves the old level and score.
        if (hasLevel && at + 1 < lines.size()) e.level = LeadingInteger(lines[at + 1]);
        if (at + 2 < lines.size()) e.score = LeadingInteger(lines[at + 2]);
    }
}

std::vector<std::uint8_t> ScoresBlock(const ScoreTables& tables) {
    const std::string text = ScoresText(tables);
    // A level entry takes at most 16 + 12 + 12 = 40 bytes and a Practice one 16 + 2 + 12 = 30, so
    // ten of each make 700 of the 1024.
    std::vector<std::uint8_t> block(kScoresBlockSize, 0);
    // At most 15-character names and 11-character numbers: the text always fits with its NUL.
    for (std::size_t i = 0; i < text.size() && i + 1 < kScoresBlockSize; ++i) {
        block[i] = static_cast<std::uint8_t>(text[i]);
    }
    return block;
}

}  // namespace

ScoreTable& TableFor(ScoreTables& tables, ScoreTableKind mode) {
    return mode == ScoreTableKind::Level ? tables.levelScores : tables.practiceScores;
}

std::string ScoresText(const ScoreTables& tables) {
    std::string text = std::string(kEditionCode) + "\n\n";
    for (const ScoreEntry& e : tables.levelScores.entries) text += EntryLines(e.name, e.level, e.score);
    // Appended piece by piece: GCC 12 at -O3 falsely warns (-Wrestrict) about "\n" + std::string.
    text += '\n';
    text += EmptyTimedBlock();
    text += '\n';
    for (const ScoreEntry& e : tables.practiceScores.entries) text += EntryLines(e.name, 0, e.score);
    text += '\n';
    text += EmptyTimedBlock();
    return text;
}

std::string EncodeScoresFile(const ScoreTables& tables) {
    // The NUL is built with a count because the literal "\0" would be taken as an empty C string
    // and add nothing.
    return encodeBlock(ScoresBlock(tables)) + std::string(1, '\0');
}

std::vector<std::string> ScoresTextLines(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> lines;
    // Plain char may be signed, and byte 255 would then compare as -1; hence the cast.
    while (!text.empty() && static_cast<unsigned char>(text.front()) != 255) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        lines.emplace_back(line.substr(0, kScoresLineLength));
        // Blank lines are kept as empty strings, which the line numbering relies on. A last line
        // without a line feed still counts, and a line feed at the very end adds no further line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return lines;
}

void ApplyScoresLines(const std::vector<std::string>& lines, ScoreTables& tables) {
    const std::vector<std::string> used(lines.begin(), lines.begin() + std::min(lines.size(), kLastTableLine + 1));
    ApplyBlock(used, kScoreBlockFirstLine[0], true, tables.levelScores);
    // Blocks 1 and 3, the timed ones, are not applied to the tables; their contents can be had
    // through Entry.
    ApplyBlock(used, kScoreBlockFirstLine[2], false, tables.practiceScores);
}

ScoreEntry DecodedScoresFile::Entry(ScoreBlock block, std::size_t place) const {
    ScoreTable table;
    // The level is read for every block here, so the middle number of a Practice entry is returned
    // too, though the tables leave it out.
    ApplyBlock(lines, kScoreBlockFirstLine[static_cast<std::size_t>(block)], true, table);
    return table.entries.at(place);
}

Result<DecodedScoresFile> DecodeScoresFile(std::string_view fileContent) {
    const auto block = decodeBlock(fileContent);
    if (!block.ok()) return Fail(block.reason().detail);
    DecodedScoresFile result;
    const std::vector<std::uint8_t>& data = block.value();
    // The view points into the decoded block, which lives until the return; the lines made from it
    // are copies.
    const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
    result.lines = ScoresTextLines(text);
    if (!result.lines.empty()) result.editionCode = LeadingInteger(result.lines.front());
    ApplyScoresLines(result.lines, result.tables);
    return result;
}

namespace {

// Missing and Damaged allow a fresh file to be written, Read calls for merging, and Unreadable
// forbids writing.
enum class OnDisk { Missing, Damaged, Read, Unreadable };

struct OnDiskRead {
    OnDisk state = OnDisk::Missing;
    OwnFileProblem problem;
};

// Reads the file onto the tables (lines it lacks keep their values). A damaged file is kept aside
// first, so that resetting it loses nothing for good; one that cannot be kept aside must not be
// reset. The caller holds the file's lock.
OnDiskRead ReadOnto(ScoreTables& tables, const std::filesystem::path& file) {
    const OwnFileRead own = ReadOwnFile(file);
    if (own.found == OwnFileRead::Found::Unreadable) return {OnDisk::Unreadable, own.problem};
    // The problem goes along even here, so that loadScores can report it and still create a fresh
    // file.
    if (own.found == OwnFileRead::Found::Missing) return {OnDisk::Missing, own.problem};
    const Result<DecodedScoresFile> decoded = DecodeScoresFile(own.content);
    if (!decoded.ok()) {
        const Result<void> keptAside = KeepAside(file);
        if (!keptAside.ok())
            return {OnDisk::Unreadable, {"Damaged, and it could not be kept aside: " + keptAside.reason()}};
        return {OnDisk::Damaged, {}};
    }
    // The lines are applied again to the caller's tables instead of copying the decoded ones,
    // whose entries for missing lines would be blank.
    ApplyScoresLines(decoded.value().lines, tables);
    return {OnDisk::Read, {}};
}

// Enters, into what was just read from the file, the changes it did not hold yet.
void RedoUnsaved(ScoreTables& tables) {
    // The clearing comes first because the waiting scores were entered after it; the other way
    // round it would wipe them.
    if (tables.unsavedClear) tables.levelScores = tables.practiceScores = EmptyScoreTable();
    for (const UnsavedScore& u : tables.unsaved) insertIntoTable(TableFor(tables, u.mode), u.name, u.score, u.level);
}

bool HasUnsaved(const ScoreTables& tables) { return tables.unsavedClear || !tables.unsaved.empty(); }

ScoresChange Save(ScoreTables& tables, const std::filesystem::path& file, bool entered = false) {
    ScoresChange change;
    change.entered = entered;
    const Result<void> saved = saveScores(tables, file);
    change.saved = saved.ok();
    if (!saved.ok()) change.reason = saved.reason();
    // After a failed write the waiting changes stay listed, so the next insertScore can redo them.
    if (saved.ok()) {
        tables.unsavedClear = false;
        tables.unsaved.clear();
    }
    return change;
}

ScoresChange LeftUnreadable(std::string reason, bool entered = false) {
    return {entered, false, std::move(reason), true};
}

ScoresChange LeftLocked(const FileLock& lock, bool entered = false) {
    ScoresChange change{entered, false, lock.Reason()};
    change.locked = true;
    return change;
}

// The waiting changes are dropped as well, since unsavedClear and unsaved take their defaults.
ScoreTables EmptyTables() { return {EmptyScoreTable(), EmptyScoreTable()}; }

// At start-up while another copy holds the lock: the file as it is, or empty tables.
void ReadWithoutLock(ScoreTables& tables, const std::filesystem::path& file) {
    // Emptied first, so a failed read or decode leaves empty tables. A damaged file is not moved
    // aside here, because that needs the lock.
    tables = EmptyTables();
    const FileRead read = ReadRegularFile(file);
    const Result<DecodedScoresFile> decoded =
        read.ok() ? DecodeScoresFile(read.content) : Result<DecodedScoresFile>(Fail(read.reason));
    if (decoded.ok()) ApplyScoresLines(decoded.value().lines, tables);
}

}  // namespace

OwnFileProblem loadScores(ScoreTables& tables, const std::filesystem::path& file, const LockClock& clock) {
    const FileLock lock(file, clock);
    if (!lock.Held()) {
        ReadWithoutLock(tables, file);
        return {};
    }
    const OnDiskRead read = ReadOnto(tables, file);
    if (read.state != OnDisk::Read) tables = EmptyTables();
    // An Unreadable file is left out because saving would replace contents that could not be read
    // or kept aside.
    if (read.state == OnDisk::Missing || read.state == OnDisk::Damaged) Save(tables, file);
    return read.problem;
}

Result<void> saveScores(const ScoreTables& tables, const std::filesystem::path& file,
                        const std::function<void()>& beforeRename) {
    return WriteFileAtomically(file, EncodeScoresFile(tables), NewFileMode::Private, beforeRename);
}

ScoresChange insertScore(ScoreTables& tables, ScoreTableKind mode, std::string_view name, std::int32_t score,
                         std::int32_t level, const std::filesystem::path& file, const LockClock& clock) {
    const FileLock lock(file, clock);
    const bool pending = HasUnsaved(tables);
    // A missing or damaged file leaves what this copy knows as the base; it holds the unsaved changes.
    const OnDiskRead read = lock.Held() ? ReadOnto(tables, file) : OnDiskRead{OnDisk::Unreadable, {}};
    // Done only after a successful read: in the other cases the tables still contain the waiting
    // scores, and redoing them would enter them twice.
    if (read.state == OnDisk::Read) RedoUnsaved(tables);
    const bool entered = insertIntoTable(TableFor(tables, mode), name, score, level);
    // Listed before the write is tried, so every failing path below keeps the score; Save empties
    // the list on success.
    if (entered) tables.unsaved.push_back({mode, StoredScoreName(name), score, level});
    // A score that does not qualify still leads to a write when earlier changes are waiting.
    if (!entered && !pending) return {};
    // Tested before the read state, because without the lock that state is set to Unreadable with
    // no reason, and the lock's own reason would be lost.
    if (!lock.Held()) return LeftLocked(lock, entered);
    if (read.state == OnDisk::Unreadable) return LeftUnreadable(read.problem.reason, entered);
    return Save(tables, file, entered);
}

ScoresChange clearAllScores(ScoreTables& tables, const std::filesystem::path& file, const LockClock& clock) {
    const FileLock lock(file, clock);
    tables = EmptyTables();
    // Set after the tables are replaced, which resets it, and before the checks that may return
    // early. Scores that were waiting until now are gone with the old tables.
    tables.unsavedClear = true;
    if (!lock.Held()) return LeftLocked(lock);
    // The file is not read for merging: entries another copy saved are cleared with the rest.
    const Result<void> replaceable = MayReplace(file);
    if (!replaceable.ok()) return LeftUnreadable(replaceable.reason());
    return Save(tables, file);
}

}  // namespace kobble
