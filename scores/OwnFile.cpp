// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own files: read whole, kept aside when oversized, never replaced while unreadable.
#include "scores/OwnFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/AtomicFile.h"

namespace kobble {

// Reads a file whole and sorts the outcome into content, nothing there, or unreadable. ReadOwnFile
// moves an oversized file away through KeepAside, and MayReplace decides by running that same
// read, so merely asking whether a file may be replaced can rename it.
Result<void> KeepAside(const std::filesystem::path& file) {
    const std::string aside = file.string() + kDamagedSuffix;
    if (std::rename(file.c_str(), aside.c_str()) == 0) return {};
    return Fail(std::strerror(errno));
}

OwnFileRead ReadOwnFile(const std::filesystem::path& file) {
    FileRead read = ReadRegularFile(file);
    OwnFileRead own;
    switch (read.outcome) {
        case ReadOutcome::Read:
            own.found = OwnFileRead::Found::Content;
            own.content = std::move(read.content);
            return own;
        case ReadOutcome::Missing:
            return own;
        case ReadOutcome::TooLarge: {
            const Result<void> keptAside = KeepAside(file);
            if (keptAside.ok()) {
                // found stays Missing because the name is now free, while the problem still tells
                // the caller what happened to the old content.
                own.problem = {read.reason, true};
                return own;
            }
            // The oversized file is still in place, so it must block replacement like any other
            // unreadable one.
            own.found = OwnFileRead::Found::Unreadable;
            own.problem.reason = read.reason + "; it could not be kept aside: " + keptAside.reason();
            return own;
        }
        case ReadOutcome::NotAFile:
        case ReadOutcome::Failed:
            break;
    }
    own.found = OwnFileRead::Found::Unreadable;
    own.problem.reason = read.reason;
    return own;
}

Result<void> MayReplace(const std::filesystem::path& file) {
    OwnFileRead read = ReadOwnFile(file);
    if (read.found != OwnFileRead::Found::Unreadable) return {};
    return Fail(std::move(read.problem.reason));
}

}  // namespace kobble
