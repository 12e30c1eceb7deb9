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
