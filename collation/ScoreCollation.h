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
#include "scores/ScoresFile.h"
#include "system/MessageSink.h"

namespace kobble {

struct CollationSetup {
    std::filesystem::path dir;    // holds ts_set.txt, top_scor.txt, kobble/*_ts.txt, top_scores.htm
    std::string feedbackAddress;  // the page's mail link
    CollationDate today;          // the date given to every submitted entry
    MessageSink show;             // the run's message boxes
};

enum class CollationOutcome {
    Stopped,      // the submitted file is missing, cannot be read or does not decode: nothing was written
    Unchanged,    // no list changed: no file was touched
    Written,      // the master file and the page were rewritten
    WriteFailed,  // the folder's files could not be read or written: the run said so, nothing is half-done
};

// One run on the collation folder: the submission, then, under a lock on the folder, the settings,
// the master lists and the logs. A file of the folder that is there but cannot be read (a folder
// that cannot be entered, a symbolic link loop, a name too long, a pipe) stops the run before
// anything is written. Temporary files an interrupted run left behind are removed.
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
