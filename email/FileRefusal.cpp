// SPDX-License-Identifier: GPL-3.0-or-later
// The lines that say why a game file is refused.
#include "email/FileRefusal.h"

namespace kobble {

// Words a refusal for the player: RefusalText maps the reason to a fixed sentence, and RefusalLine
// joins it with the file name and the detail.
std::string_view RefusalText(RefusalReason reason) {
    switch (reason) {
        case RefusalReason::Unreadable: return "This file could not be read.";
        case RefusalReason::NotAGameFile: return "This is not a Kobble game file.";
        case RefusalReason::Changed: return "This file was changed after it was sent.";
        case RefusalReason::GameOver: return "The game in this file is already over.";
    }
    // Reached only by a value that names no enumerator; the text is then empty.
    return {};
}

std::string RefusalLine(std::string_view file, const Refusal& refusal) {
    return std::string(file) + " is refused: " + std::string(RefusalText(refusal.reason)) + " (" + refusal.detail + ")";
}

}  // namespace kobble
