// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the game's own files in the data folder (the settings and the scores): a file that is
// there but cannot be read is never written over, and one that is too large is kept aside.
#pragma once

#include <filesystem>
#include <string>

#include "base/Result.h"

namespace kobble {

// A damaged or oversized file is kept under this name beside it (replacing an older one).
inline constexpr const char* kDamagedSuffix = ".damaged";

// Why a file of the game's own could not be used; empty when nothing went wrong.
struct OwnFileProblem {
    std::string reason;      // the system's reason, e.g. "Permission denied"
    bool keptAside = false;  // the file was moved to "<file>.damaged" and a fresh one may be written
    bool Any() const { return !reason.empty(); }
    bool operator==(const OwnFileProblem&) const = default;
};

struct OwnFileRead {
    enum class Found {
        Content,     // content holds the file
        Missing,     // no file (or it was kept aside): a fresh one may be written
        Unreadable,  // it is there but cannot be read: it must stay as it is
    };
    Found found = Found::Missing;
    std::string content;
    OwnFileProblem problem;  // set for Unreadable and for a file kept aside
};

// Reads the whole file. One over the read limit is kept aside; when even that fails it counts as
// unreadable.
OwnFileRead ReadOwnFile(const std::filesystem::path& file);

// Moves the file to "<file>.damaged"; otherwise the reason it could not be moved.
Result<void> KeepAside(const std::filesystem::path& file);

// Whether a new version may replace the file: it is missing or can be read (one too large is kept
// aside first, as ReadOwnFile does). Otherwise the reason.
Result<void> MayReplace(const std::filesystem::path& file);

}  // namespace kobble
