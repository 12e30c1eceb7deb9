// SPDX-License-Identifier: GPL-3.0-or-later
// The Email Challenge as the game plays it, and its one conversion to and from the mailed record.
#pragma once

#include <array>
#include <string>

#include "email/EmailGameFile.h"
#include "rules/Game.h"
#include "rules/MoveRecord.h"

namespace kobble {

// The rules' game, seats and move history, with what the mails and the panel need of each seat.
struct EmailChallenge {
    Game game;            // the position, the seats (types, playerCount, scores) and the seat to move
    Board initialBoard;   // as dealt; opening a file replays the history from it
    MoveHistory history;  // every move since the deal, each seat's latest and the seat to receive the file
    SeatArray<std::string> addresses;     // a computer seat's is its name, an absent seat's "NONE"
    SeatArray<std::string> playerNames;   // shown in the panel and the mails
    SeatArray<std::string> chatMessages;  // "NONE": no message
};

// A received record as a game about to be replayed: the board as dealt, the seat to move about
// to play, every score 0 (ReplayHistory sets them), playerCount the seats in play.
EmailChallenge FromEmailRecord(const EmailGame& record);

// The name the game gives a computer seat in the mails and the panel: "Computer j", the j-th computer
// among seats 1..seat. A received file's own text for a computer seat is never shown or mailed.
std::string ComputerSeatName(const Seats& seats, Seat seat);

// Whether a typed or received name shows nothing: empty, or spaces only.
bool IsBlankName(const std::string& name);
// Each seat in play whose name is blank is known by its address instead (as before its player first
// typed a name): the panel and the chat box's caption name the seat.
void NameBlankSeatsByAddress(EmailChallenge& challenge);

// The record to mail: the texts, the dealt board, the history and each seat's type as it stands
// (an absent seat is type -1). The position, the scores and the seat shown as moving are left
// behind: the receiver rebuilds them.
EmailGame ToEmailRecord(const EmailChallenge& challenge);

}  // namespace kobble
