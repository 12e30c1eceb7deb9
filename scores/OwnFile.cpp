// The game's own files: read whole, kept aside when oversized, never replaced while unreadable.
#include "scores/OwnFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/AtomicFile.h"

namespace kobble {

bool KeepAside(const std::filesystem::path& file, std::string& reason) {
    const std::string aside = file.string() + kDamagedSuffix;
    if (std::rename(file.c_str(), aside.c_str()) == 0) return true;
    reason = std::strerror(errno);
    return false;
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
            std::string why;
            if (KeepAside(file, why)) {
                own.problem = {read.reason, true};
                return own;
            }
            own.found = OwnFileRead::Found::Unreadable;
            own.problem.reason = read.reason + "; it could not be kept aside: " + why;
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

bool MayReplace(const std::filesystem::path& file, std::string& reason) {
    OwnFileRead read = ReadOwnFile(file);
    if (read.found != OwnFileRead::Found::Unreadable) return true;
    reason = std::move(read.problem.reason);
    return false;
}

}  // namespace kobble
