// SPDX-License-Identifier: GPL-3.0-or-later
// Converting between the mailed record and the game the Email Challenge plays on.
#include "email/EmailChallenge.h"

namespace kobble {

EmailChallenge FromEmailRecord(const EmailGame& record) {
    EmailChallenge challenge;
    Game& game = challenge.game;
    game.board = record.initialBoard;
    game.state.currentSeat = record.history.seatToMove;
    game.seats.playerCount = PlayerCount(record);
    for (int seat = 1; seat <= kMaxSeats; ++seat) game.seats[seat] = {record.seatTypes[seat - 1], {}, 0};
    challenge.initialBoard = record.initialBoard;
    challenge.history = record.history;
    challenge.addresses = record.emailAddress;
    challenge.playerNames = record.emailPlayerName;
    challenge.chatMessages = record.chatMessage;
    return challenge;
}

bool IsBlankName(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

void NameBlankSeatsByAddress(EmailChallenge& challenge) {
    for (int seat = 1; seat <= challenge.game.seats.playerCount && seat <= kMaxSeats; ++seat) {
        const std::size_t i = static_cast<std::size_t>(seat - 1);
        if (IsBlankName(challenge.playerNames[i])) challenge.playerNames[i] = challenge.addresses[i];
    }
}

EmailGame ToEmailRecord(const EmailChallenge& challenge) {
    EmailGame record;
    record.emailAddress = challenge.addresses;
    record.emailPlayerName = challenge.playerNames;
    record.chatMessage = challenge.chatMessages;
    for (int seat = 1; seat <= kMaxSeats; ++seat) record.seatTypes[seat - 1] = challenge.game.seats[seat].type;
    record.history = challenge.history;
    record.initialBoard = challenge.initialBoard;
    return record;
}

}  // namespace kobble
