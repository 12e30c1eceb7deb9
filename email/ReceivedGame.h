// A game file from another player's machine: outside input, checked as a whole before it is opened.
#pragma once

#include <filesystem>
#include <string>

#include "email/EmailChallenge.h"
#include "email/FileRefusal.h"
#include "email/MailAddress.h"

namespace kobble {

// What a decoded record must also be to be played here, beyond its fields' ranges: every text
// printable Latin-1; human seats with checkable addresses; the seat to move a human; each seat's
// latest move the last the history gives it; and the whole history replaying from the dealt board in
// turn order, every move on a piece by the seat whose turn it was, leaving the seat to move next and
// the game not over. The record when it is; else why not.
OrRefusal<EmailGame> CheckReceivedGame(EmailGame record);

// A received file read, decoded and checked as a whole: the game and kobble-tool email both judge a
// file by this.
OrRefusal<EmailGame> ReadReceivedGame(const std::filesystem::path& path);

}  // namespace kobble
