// The message box of a scores file that could not be written.
#include "app/ScoresSaveReport.h"

#include "app/App.h"
#include "platform/DataDirectory.h"
#include "platform/Latin1.h"

namespace kobble {

void ReportScoresChange(App& app, const ScoresChange& change) {
    if (change.saved) return;
    const std::string file = Utf8ToLatin1((app.config.dataDirectory / kScoresFileName).string());
    app.platform.ShowMessage("The high scores could not be saved to\n" + file + "\n(" + change.reason +
                                 ").\n\nThey stay in the tables until ZORTA Kobble ends.",
                             "ZORTA Kobble PC");
}

}  // namespace kobble
