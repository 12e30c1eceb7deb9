// SPDX-License-Identifier: GPL-3.0-or-later
// The message boxes of the game's own files that could not be read or written.
#include "app/core/FileReports.h"

#include <utility>

#include "app/core/App.h"
#include "platform/DataDirectory.h"
#include "platform/Latin1.h"

namespace kobble {
namespace {

// Turns failed reads and saves of the scores and settings files into message boxes that give the
// path, the reason and what becomes of the data. The flags in app.fileNotices remember what was
// told and silence repeats. ReportScoresChange hands an unreadable scores file to
// ReportUnreadableFile, so reading and saving share one flag and one wording.
constexpr const char* kTitle = "ZORTA Kobble PC";

std::string ShownPath(const std::filesystem::path& file) { return Utf8ToLatin1(file.string()); }

bool IsScoresFile(const App& app, const std::filesystem::path& file) {
    return file == app.config.dataDirectory / kScoresFileName;
}

}  // namespace

MessageSink MessageBoxesOn(Platform& platform) {
    // The sink holds the platform by reference, so it must not be called after the platform is
    // gone.
    return [&platform](const std::string& text, const std::string& title) { platform.ShowMessage(text, title); };
}

// The game tries a lock once: a handler never waits, and what a busy lock keeps from the file is
// saved at the next change.
LockClock LockClockOf(Platform& platform) {
    return {[&platform] { return platform.Now(); }, nullptr};
}

void ReportUnreadableFile(App& app, const std::filesystem::path& file, const OwnFileProblem& problem) {
    if (!problem.Any()) return;
    // A file other than the scores file counts as the settings here, for the flag as for the
    // wording.
    bool& told = IsScoresFile(app, file) ? app.fileNotices.scoresUnreadable : app.fileNotices.settingsTold;
    if (told) return;
    told = true;
    const std::string what = IsScoresFile(app, file) ? "The high scores" : "The settings";
    const std::string outcome =
        problem.keptAside
            ? "It was kept as\n" + ShownPath(file.string() + kDamagedSuffix) + "\nand a fresh file was started."
            : "It is left as it is. " + what + " of this run stay in memory until ZORTA Kobble ends.";
    app.platform.ShowMessage(
        "ZORTA Kobble cannot read\n" + ShownPath(file) + "\n(" + problem.reason + ").\n\n" + outcome, kTitle);
}

void ReportScoresChange(App& app, const ScoresChange& change) {
    if (change.saved) return;
    const std::filesystem::path file = app.config.dataDirectory / kScoresFileName;
    if (change.unreadable) {
        // The false is keptAside, which picks the wording that the file is left as it is.
        ReportUnreadableFile(app, file, {change.reason, false});
        return;
    }
    if (change.locked) {
        // Tests and sets the flag in one step: the first locked save shows the box, the second
        // returns here.
        if (std::exchange(app.fileNotices.scoresLockTold, true)) return;
        app.platform.ShowMessage("The high scores could not be saved to\n" + ShownPath(file) + "\n(" + change.reason +
                                     ").\n\nThey stay in the tables and are saved at the next change.",
                                 kTitle);
        return;
    }
    // No flag guards this last case, so each such failure is told.
    app.platform.ShowMessage("The high scores could not be saved to\n" + ShownPath(file) + "\n(" + change.reason +
                                 ").\n\nThey stay in the tables until ZORTA Kobble ends.",
                             kTitle);
}

void ReportSettingsSave(App& app, const std::filesystem::path& file, const Result<void>& saved) {
    // ReportUnreadableFile sets the same flag, so a failed save stays silent once an unreadable
    // settings file was told.
    if (saved.ok() || app.fileNotices.settingsTold) return;
    app.fileNotices.settingsTold = true;
    app.platform.ShowMessage("The settings could not be saved to\n" + ShownPath(file) + "\n(" + saved.reason() +
                                 ").\n\nThey hold until ZORTA Kobble ends.",
                             kTitle);
}

}  // namespace kobble
