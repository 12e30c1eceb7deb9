// SPDX-License-Identifier: GPL-3.0-or-later
// The score collation run: a mailed-in scores file merged into the master lists and the page.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "collation/MasterScores.h"
#include "platform/FileLock.h"
#include "scores/ScoresFile.h"
#include "system/MessageSink.h"

namespace kobble {

struct CollationSetup {
    std::filesystem::path dir;    // holds ts_set.txt, top_scor.txt, kobble/*_ts.txt, top_scores.htm
    std::string feedbackAddress;  // the page's mail link
    CollationDate today;          // the date given to every submitted entry
    MessageSink show;             // the run's message boxes, shown once the folder's lock is let go
    LockClock clock = SteadyLockClock();  // measures the wait for the folder's lock
};

// What a run says when another run holds the folder's lock for the whole wait.
inline constexpr const char* kFolderBusy = "the folder is busy: another collation holds its lock";

enum class CollationOutcome {
    Stopped,      // the submitted file is missing, cannot be read or does not decode: nothing was written
    Unchanged,    // no list changed: no file was touched
    Written,      // the master file and the page were rewritten
    WriteFailed,  // the folder's files could not be read or written: the run said so, nothing is half-done
    Busy,         // another run held the folder's lock: nothing was read or written (kFolderBusy)
};

// The program's exit status after a run: 2 when it stopped, could not write or did not run.
int CollationExitStatus(CollationOutcome outcome);

// One run on the collation folder: the submission, then, under a lock on the folder, the settings,
// the master lists, the logs and the page. A file of the folder that is there but is not a regular
// file (a symbolic link, a folder, a pipe) or cannot be read stops the run before anything is
// written. Temporary files an interrupted run left behind are removed, and a page that does not
// show the lists (an interrupted run wrote the lists only) is written again. No box waits while
// the lock is held: what the run says is shown after it has let the lock go.
CollationOutcome runScoreCollation(const std::filesystem::path& submittedFile, const CollationSetup& setup);

// ---- the run's steps without files, for the fuzzer ----

// The records of a posted-score log that come before its sentinel; names as ListedName gives them.
struct PostedScore {
    std::string name;
    std::int32_t score = 0;
};
using PostedScores = std::vector<PostedScore>;
PostedScores ParsePostedLog(std::string_view text);
using PostedLogs = std::array<PostedScores, 4>;  // LMU, PMU, LMT, PMT

// Checks each table's submission in turn (too high, posted before, the player's listed entry) and
// carries those that pass into their lists; which lists changed. The too-high boxes go to show.
std::array<bool, 4> MergeSubmission(MasterLists& lists, const DecodedScoresFile& submitted, const PostedLogs& logs,
                                    const CollationDate& today, const MessageSink& show);

// $KOBBLE_COLLATION_DIR, else the current folder.
std::filesystem::path CollationDirectory();
// The local date now.
CollationDate TodayLocal();

}  // namespace kobble
