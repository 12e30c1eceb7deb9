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

// A received record that passed every check, with the replay of its history that checked it.
struct CheckedGame {
    EmailGame record;
    ReplayedHistory replayed;
};

// What a decoded record must also be to be played here, beyond its fields' ranges: every text
// printable Latin-1; human seats with checkable addresses; the seat to move a human; each seat's
// latest move the last the history gives it; and the whole history replaying exactly from the dealt
// board (ReplayHistory), leaving the seat to move next and the game not over. The record and its
// replay when it is; else why not.
Result<CheckedGame, Refusal> CheckReceivedGame(EmailGame record);

// A received file read, decoded and checked as a whole: the game and kobble-tool email both judge a
// file by this.
Result<CheckedGame, Refusal> ReadReceivedGame(const std::filesystem::path& path);

// A received game as its player opens it.
struct OpenedGame {
    // The Email Challenge; its game is the position the catch-up starts from, with the seat to move
    // as currentSeat.
    EmailChallenge challenge;
    // The steps the catch-up shows, from the checked replay. Once every seat has had its first turn
    // the position is the one after the player's own latest move, and the catch-up shows the others'
    // moves since; before that it is the board as dealt and the catch-up shows them all. Showing them
    // (ShowReplayStep) ends at the checked position.
    std::vector<ReplayStep> catchUp;
};

// A checked game opened at the position its catch-up starts from.
OpenedGame OpenCheckedGame(const CheckedGame& checked);

// ReadReceivedGame's game opened.
Result<OpenedGame, Refusal> ReadGameToOpen(const std::filesystem::path& path);

}  // namespace kobble
