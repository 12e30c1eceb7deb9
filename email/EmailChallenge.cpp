// SPDX-License-Identifier: GPL-3.0-or-later
// Converting between the mailed record and the game the Email Challenge plays on.
#include "email/EmailChallenge.h"

namespace kobble {

// Turns a mailed record into a playable game and back, and settles what a seat is called. The
// dealt board goes in twice: game.board is the copy that replayed moves will change, while
// initialBoard keeps the deal for ToEmailRecord to mail again. Texts and history are copied
// unaltered in both directions, but of the game itself only the seat kinds return to the record.
EmailChallenge FromEmailRecord(const EmailGame& record) {
    EmailChallenge challenge;
    Game& game = challenge.game;
    game.board = record.initialBoard;
    game.state.currentSeat = SeatFromNumber(record.history.seatToMove);
    game.seats.playerCount = PlayerCount(record);
    // The record's reader has refused numbers outside -1..4; anything else is no seat.
    for (Seat seat : AllSeats()) {
        const std::optional<SeatKind> kind = SeatKindFromNumber(record.seatTypes[seat.Index()]);
        game.seats[seat] = {kind.value_or(SeatKind::Absent()), {}, 0};
    }
    challenge.initialBoard = record.initialBoard;
    challenge.history = record.history;
    challenge.addresses.items = record.emailAddress;
    challenge.playerNames.items = record.emailPlayerName;
    challenge.chatMessages.items = record.chatMessage;
    return challenge;
}

std::string ComputerSeatName(const Seats& seats, Seat seat) {
    int j = 0;
    // The count includes the seat itself: with computers in seats 2 and 4, seat 2 gives 1 and seat
    // 4 gives 2.
    for (Seat s : SeatsUpTo(seat.Number())) j += seats[s].kind.IsComputer();
    return "Computer " + std::to_string(j);
}

// A tab or any other character that is not a space makes the name count as text.
bool IsBlankName(const std::string& name) { return name.find_first_not_of(' ') == std::string::npos; }

void NameBlankSeatsByAddress(EmailChallenge& challenge) {
    for (Seat seat : challenge.game.seats.InPlay()) {
        if (IsBlankName(challenge.playerNames[seat])) challenge.playerNames[seat] = challenge.addresses[seat];
    }
}

EmailGame ToEmailRecord(const EmailChallenge& challenge) {
    EmailGame record;
    record.emailAddress = challenge.addresses.items;
    record.emailPlayerName = challenge.playerNames.items;
    record.chatMessage = challenge.chatMessages.items;
    for (Seat seat : AllSeats()) record.seatTypes[seat.Index()] = SeatKindNumber(challenge.game.seats[seat].kind);
    record.history = challenge.history;
    record.initialBoard = challenge.initialBoard;
    return record;
}

}  // namespace kobble
