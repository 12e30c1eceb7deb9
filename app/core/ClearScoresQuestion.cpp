// SPDX-License-Identifier: GPL-3.0-or-later
// The question before the high scores are cleared.
#include "app/core/ClearScoresQuestion.h"

#include "app/core/App.h"
#include "app/core/FileReports.h"
#include "platform/DataDirectory.h"

namespace kobble {

std::optional<ScoresChange> ClearAllScoresIfConfirmed(App& app) {
    if (app.platform.AskYesNo(kClearScoresQuestion, kClearScoresTitle) != Answer::Yes) return std::nullopt;
    return clearAllScores(app.scores, app.config.dataDirectory / kScoresFileName, LockClockOf(app.platform));
}

}  // namespace kobble
