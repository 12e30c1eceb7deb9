// Replacing a file all at once: readers see the old content or the new one, never a part.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kobble {

// Writes content to a new private file beside `file`, flushes it to disk and renames it over `file`.
// On any failure the old file is left as it was and false is returned, with the system's reason in
// `reason` when given. `beforeRename`, when given, runs between the finished temporary write and the
// rename (tests stop the process there).
bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         const std::function<void()>& beforeRename = {}, std::string* reason = nullptr);

// The whole content of a file, or nothing when it cannot be read or holds more than maxBytes (files
// from outside may be anything, /dev/zero included).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes = 1 << 20);

// A new file with a unique name in `dir`, readable only by its owner, holding content (flushed to disk).
// Returns its path, or nothing on failure (nothing is left behind then).
std::optional<std::filesystem::path> WritePrivateTempFile(const std::filesystem::path& dir,
                                                          std::string_view stem, std::string_view content);

}  // namespace kobble
