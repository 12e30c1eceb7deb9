// A game file from another player's machine: outside input, checked as a whole before it is opened.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "email/EmailChallenge.h"
#include "email/MailAddress.h"

namespace kobble {

// What a decoded record must also be to be played here, beyond its fields' ranges: every text
// printable; human seats with checkable addresses; the seat to move a human; each seat's latest
// move the last the history gives it; and the whole history replaying from the dealt board in turn
// order, every move on a piece by the seat whose turn it was, leaving the seat to move next and the
// game not over. Empty when it is; else the reason.
std::string CheckReceivedGame(const EmailGame& record);

// Reads, decodes and checks a received file; nothing when any of that fails.
std::optional<EmailChallenge> OpenReceivedGame(const std::filesystem::path& path);

}  // namespace kobble
