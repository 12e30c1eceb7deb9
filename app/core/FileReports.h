// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own files never fail in silence: a file that cannot be read, a high-score change or a
// settings save that could not reach the disk is told in the game's message box, naming the file
// and the system's reason.
#pragma once

#include <filesystem>
#include <string>

#include "base/Result.h"
#include "platform/FileLock.h"
#include "scores/OwnFile.h"
#include "scores/ScoresFile.h"
#include "system/MessageSink.h"

namespace kobble {

struct App;
class Platform;

// The message boxes of code outside the window (install records, mail) shown in the game's window.
MessageSink MessageBoxesOn(Platform& platform);
// The game's clock, for the wait on a file's lock.
LockClock LockClockOf(Platform& platform);

// Once per run and file: the file was there but could not be read (it is left as it is and what
// it held is replaced by the defaults in memory), or it was too large and has been kept aside.
void ReportUnreadableFile(App& app, const std::filesystem::path& file, const OwnFileProblem& problem);

// A change not saved: the tables keep it in memory for the rest of the run. One left unsaved
// because the file cannot be read is told once, as ReportUnreadableFile does, and so is one left
// for the next change because another copy held the file's lock.
void ReportScoresChange(App& app, const ScoresChange& change);

// A settings save (the options, the Versus set-up, the shapes key) that failed: told once per run.
void ReportSettingsSave(App& app, const std::filesystem::path& file, const Result<void>& saved);

}  // namespace kobble
