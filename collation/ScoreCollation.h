// The score collation run: a mailed-in scores file merged into the master lists and the page.
#pragma once

#include <filesystem>
#include <string>

#include "collation/MasterScores.h"
#include "system/MessageSink.h"

namespace kobble {

struct CollationSetup {
    std::filesystem::path dir;    // holds ts_set.txt, top_scor.txt, kobble/*_ts.txt, top_scores.htm
    std::string feedbackAddress;  // the page's mail link
    CollationDate today;          // the date given to every submitted entry
    MessageSink show;             // the run's message boxes
};

enum class CollationOutcome {
    Stopped,      // the submitted file is missing or does not decode: nothing was written
    Unchanged,    // no list changed: no file was touched
    Written,      // the master file and the page were rewritten
    WriteFailed,  // a list changed but the files could not be written
};

CollationOutcome runScoreCollation(const std::filesystem::path& submittedFile, const CollationSetup& setup);

// $KOBBLE_COLLATION_DIR, else the current folder.
std::filesystem::path CollationDirectory();
// The local date now.
CollationDate TodayLocal();

}  // namespace kobble
