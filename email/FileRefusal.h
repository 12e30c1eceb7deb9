// SPDX-License-Identifier: GPL-3.0-or-later
// Why a game file from another player's machine is not played: a reason the player is told in one
// line, with the detail for kobble-tool and KOBBLE_VERBOSE. Every step of reading such a file returns
// its value or the Refusal (Result<T, Refusal>).
#pragma once

#include <string>
#include <string_view>

namespace kobble {

enum class RefusalReason {
    Unreadable,    // the file could not be read at all
    NotAGameFile,  // never was a game file: another file, a text, a scores file
    Changed,       // was a game file, and was cut, damaged or edited since it was written
    GameOver,      // a game that has ended: there is no move left to make
};

// The player's one line for the reason, as a sentence.
std::string_view RefusalText(RefusalReason reason);

struct Refusal {
    RefusalReason reason = RefusalReason::NotAGameFile;
    std::string detail;  // what exactly failed, for whoever looks closer
    bool operator==(const Refusal&) const = default;
};

// One line for standard error: "FILE is refused: the player's line (detail)".
std::string RefusalLine(std::string_view file, const Refusal& refusal);

}  // namespace kobble
