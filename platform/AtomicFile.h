// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file whole, safely whatever it turns out to be, and replacing a file all at once:
// readers see the old content or the new one, never a part.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/Result.h"

namespace kobble {

// What mode a file that is not there yet is given; a file that is there keeps its own mode.
enum class NewFileMode {
    Private,  // 0600: the game's own files in its data folder
    Shared,   // what the user's umask gives: files others read (a published page)
};

// Writes content to a new file beside `file`, flushes it to disk and renames it over `file`. The new
// file has the mode of the regular file it replaces, or the mode newFile says. On any failure the
// old file is left as it was, and the system's reason is returned. `beforeRename`, when given, runs
// between the finished temporary write and the rename (tests stop the process there).
Result<void> WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                                 NewFileMode newFile = NewFileMode::Private,
                                 const std::function<void()>& beforeRename = {});

// How much of a file from outside is read at most.
inline constexpr std::size_t kReadLimit = std::size_t{1} << 20;

// What reading a file found.
enum class ReadOutcome {
    Read,      // content holds the whole file
    Missing,   // nothing by that name
    NotAFile,  // a folder, a pipe, a device or a socket: never opened for reading
    TooLarge,  // more than the limit
    Failed,    // it could not be opened or read (no permission, a read error, a symbolic link loop, ...)
};

struct FileRead {
    ReadOutcome outcome = ReadOutcome::Missing;
    std::string content;  // when Read
    std::string reason;   // why not, in words, when not Read
    bool ok() const { return outcome == ReadOutcome::Read; }
    // There is something by that name that could not be read.
    bool Unreadable() const { return outcome != ReadOutcome::Read && outcome != ReadOutcome::Missing; }
};

// Whether a symbolic link in the file's place is followed, or refused as NotAFile.
enum class Links { Follow, Refuse };

// The one way files are read. Files from outside may be anything: a named pipe would block an
// ordinary open() for ever and /dev/zero never ends, so the file is opened without blocking, only a
// regular file is read, and never more than maxBytes of it.
FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes = kReadLimit,
                         Links links = Links::Follow);

// The content of ReadRegularFile, or nothing when it was not read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes = kReadLimit);

// Removes what an interrupted WriteFileAtomically of `file` left beside it (its temporary files).
// Only for a caller that holds the lock every writer of `file` takes.
void RemoveStaleTemporaries(const std::filesystem::path& file);

// A new file with a unique name in `dir`, readable only by its owner, holding content (flushed to disk).
// Returns its path, or nothing on failure (nothing is left behind then).
std::optional<std::filesystem::path> WritePrivateTempFile(const std::filesystem::path& dir,
                                                          std::string_view stem, std::string_view content);

}  // namespace kobble
