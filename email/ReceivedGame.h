// SPDX-License-Identifier: GPL-3.0-or-later
// A game file from another player's machine: outside input, checked as a whole before it is opened.
#pragma once

#include <filesystem>
#include <string>

#include "computer/Replay.h"
#include "email/EmailChallenge.h"
#include "email/FileRefusal.h"
#include "base/MailAddress.h"
#include "base/Result.h"

namespace kobble {

// What a decoded record must also be to be played here, beyond its fields' ranges: every text
// printable Latin-1; human seats with checkable addresses; the seat to move a human; each seat's
// latest move the last the history gives it; and the whole history replaying from the dealt board in
// turn order (ReplayHistory), leaving the seat to move next and the game not over. The record when it
// is; else why not.
Result<EmailGame, Refusal> CheckReceivedGame(EmailGame record);

// A received file read, decoded and checked as a whole: the game and kobble-tool email both judge a
// file by this.
Result<EmailGame, Refusal> ReadReceivedGame(const std::filesystem::path& path);

// A received game as its player opens it.
struct OpenedGame {
    // The Email Challenge; its game is the position the catch-up starts from, with the seat to move
    // as currentSeat.
    EmailChallenge challenge;
    // The first move the catch-up shows and the seat whose move it is. Once every seat has had its
    // first turn the position is the one after the player's own latest move, and the catch-up shows
    // the others' moves since; before that it is the board as dealt and the catch-up shows them all.
    ReplayState replay;
};

// ReadReceivedGame's game opened: its history is replayed once, checked as it plays, and the position
// the catch-up starts from comes out of that one replay.
Result<OpenedGame, Refusal> ReadGameToOpen(const std::filesystem::path& path);

}  // namespace kobble
