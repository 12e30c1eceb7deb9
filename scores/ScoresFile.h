// SPDX-License-Identifier: GPL-3.0-or-later
// The scores file: both tables as a text of lines, block-encoded, replaced whole at every change.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Result.h"
#include "platform/FileLock.h"
#include "scores/NumberText.h"
#include "scores/OwnFile.h"
#include "scores/ScoreTable.h"

namespace kobble {

enum class ScoreTableKind { Level, Practice };

// An entry made while the file could not be written (its lock was not had, or the write failed).
struct UnsavedScore {
    ScoreTableKind mode = ScoreTableKind::Level;
    std::string name;
    std::int32_t score = 0;
    std::int32_t level = 0;
    bool operator==(const UnsavedScore&) const = default;
};

// The tables this edition keeps. Default-constructed entries (empty names, zeros) are the values
// before the first load. Changes the file does not hold yet are kept beside the tables, to be made
// again on what the file holds at the next change that can write it.
struct ScoreTables {
    ScoreTable levelScores;
    ScoreTable practiceScores;
    bool unsavedClear = false;          // the tables were cleared, and then unsaved entered
    std::vector<UnsavedScore> unsaved = {};
    // The tables as shown; what waits to be saved is not compared.
    bool operator==(const ScoreTables& other) const {
        return levelScores == other.levelScores && practiceScores == other.practiceScores;
    }
};

ScoreTable& TableFor(ScoreTables& tables, ScoreTableKind mode);

// ---- what the game calls (the file is DataDirectory() / kScoresFileName) ----

// Once at start-up. A missing file gives empty tables and a fresh file; a damaged one (it does not
// decode) is first kept aside as "<file>.damaged", then reset the same way, without a message. Lines
// that are missing keep the tables' values.
// A file that is there but cannot be read (no permission, not a regular file, a read error) is left
// as it is: the tables start empty, in memory only. One too large to read is kept aside and reset.
// Returns what the player is to be told of these two; nothing otherwise.
// Without the file's lock (another copy is changing it) the file is only read: nothing is created,
// reset or kept aside.
OwnFileProblem loadScores(ScoreTables& tables, const std::filesystem::path& file,
                          const LockClock& clock = SteadyLockClock());

// Replaces the file atomically; otherwise (old file untouched) the system's reason it could not be
// written. beforeRename runs between the temporary write and the rename (crash tests stop there).
// The caller holds the file's lock.
Result<void> saveScores(const ScoreTables& tables, const std::filesystem::path& file,
                        const std::function<void()>& beforeRename = {});

// What a change of the tables did.
struct ScoresChange {
    bool entered = false;     // the score entered its table
    bool saved = true;        // the file holds the tables (false: only memory does)
    std::string reason;       // why the file could not be written
    bool unreadable = false;  // not written because the file is there but cannot be read
    bool locked = false;      // not written because its lock could not be had: saved at the next change
};

// Enters the score into the mode's table when it qualifies and rewrites the file. Another copy of
// the game may have saved since this one read the file: under the file's lock the file is read
// again and the score is entered into what it holds, so that neither copy's entries are lost; the
// tables then hold the merged result. A lock not had within its wait, a failed write or a file that
// cannot be read leaves the old file: the tables keep the change in memory and the next change that
// writes the file makes it again on what the file then holds. The clock measures the lock's wait.
ScoresChange insertScore(ScoreTables& tables, ScoreTableKind mode, std::string_view name, std::int32_t score,
                         std::int32_t level, const std::filesystem::path& file,
                         const LockClock& clock = SteadyLockClock());

// Empties both tables and rewrites the file under its lock, unless it is there but cannot be read
// or the lock cannot be had: then the clearing waits in memory for the next change, as an entry does.
ScoresChange clearAllScores(ScoreTables& tables, const std::filesystem::path& file,
                            const LockClock& clock = SteadyLockClock());

// ---- the file's text, for the game, kobble-tool and the score collation ----

inline constexpr std::size_t kScoresBlockSize = 1024;  // the encoded block: the text, a NUL, zeros
inline constexpr std::size_t kScoresLineLength = 19;   // longer lines are cut, the rest dropped

// The scores text (edition "1", both tables, the timed blocks empty).
std::string ScoresText(const ScoreTables& tables);
// The file's content as written: the encoded 1024-byte block followed by one NUL.
std::string EncodeScoresFile(const ScoreTables& tables);

// The text's lines: split at line feeds, each cut to kScoresLineLength, ending at the text's end or
// before a line that begins with byte 255.
std::vector<std::string> ScoresTextLines(std::string_view text);
// Sets the tables from a text's lines; entries whose lines are missing keep their values.
void ApplyScoresLines(const std::vector<std::string>& lines, ScoreTables& tables);

// The four blocks of a scores text, each entry (name, middle number, score) from the lines
// first + 3i, first + 3i + 1, first + 3i + 2. The middle number is the level for the Level blocks,
// 0 for Practice Untimed and another edition's extra number for Practice Timed.
enum class ScoreBlock { LevelUntimed, LevelTimed, PracticeUntimed, PracticeTimed };
inline constexpr std::array<std::size_t, 4> kScoreBlockFirstLine = {2, 33, 64, 95};

struct DecodedScoresFile {
    std::vector<std::string> lines;     // the text's lines, as ScoresTextLines gives them
    ScoreTables tables;                 // as loadScores would set them from empty names and zeros
    std::int32_t editionCode = 0;       // line 0
    // Place (0..9) of a block; an entry whose lines are missing has an empty name and zeros.
    ScoreEntry Entry(ScoreBlock block, std::size_t place) const;
};

// Decodes a scores file's content (a mailed-in one included): the tables or the reason it failed.
Result<DecodedScoresFile> DecodeScoresFile(std::string_view fileContent);

}  // namespace kobble
