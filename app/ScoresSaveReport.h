// A change of the high-score tables that could not reach the scores file is never lost in silence.
#pragma once

#include "scores/ScoresFile.h"

namespace kobble {

struct App;

// The file and the system's reason in the game's message box when the change was not saved; the
// tables keep it in memory for the rest of the run.
void ReportScoresChange(App& app, const ScoresChange& change);

}  // namespace kobble
