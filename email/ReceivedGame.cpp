// Checks of a received e-mail game that need the rules: the texts, the addresses and the history.
#include "email/ReceivedGame.h"

#include <algorithm>

#include "rules/Move.h"

namespace kobble {
namespace {

bool Printable(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 32 && b != 127;
    });
}

std::string CheckTexts(const EmailGame& g) {
    for (int s = 1; s <= kMaxSeats; ++s) {
        const std::size_t i = static_cast<std::size_t>(s - 1);
        if (!Printable(g.emailAddress[i]) || !Printable(g.emailPlayerName[i]) || !Printable(g.chatMessage[i]))
            return "a text holds a control character";
        if (g.seatTypes[i] == kSeatHuman && !IsValidEmailAddress(g.emailAddress[i]))
            return "a human seat's address is not an address";
    }
    return {};
}

std::string CheckLatestMoves(const EmailGame& g) {
    std::array<int, 4> latest{-1, -1, -1, -1};
    for (int i = 0; i < g.history.moveCount; ++i) {
        const int seat = g.history.moves[i].seat;
        if (seat < 1 || seat > kMaxSeats) return "a move names no seat";
        latest[static_cast<std::size_t>(seat - 1)] = i;
    }
    if (latest != g.history.lastMoveIndex) return "a seat's last move index is not its latest move";
    return {};
}

// Plays the whole history silently as the turns went.
std::string CheckHistoryReplays(const EmailGame& g) {
    Game game;
    game.board = g.initialBoard;
    game.seats.playerCount = PlayerCount(g);
    for (int s = 1; s <= kMaxSeats; ++s) game.seats[s].type = g.seatTypes[static_cast<std::size_t>(s - 1)];
    NullMoveView silent;
    int seat = 1;
    for (int i = 0; i < g.history.moveCount; ++i) {
        const MoveRecord& move = g.history.moves[i];
        if (seat < 1) return "a move comes after the game is over";
        if (!IsPlayCell(move.column, move.row)) return "a move lies outside the board";
        if (move.seat != seat) return "a move is not by the seat whose turn it was";
        const int v = game.board[move.column][move.row];
        if (v < Orange || v > Green) return "a move is not on a piece";
        SelectAt(game, move.column, move.row);
        ExecuteMove(game, {ScoreMode::Seats, seat, 0, true}, silent);
        seat = NextSeat(game.board, game.seats, seat);
    }
    if (seat < 1 || IsBoardEmpty(game.board)) return "the game is already over";
    if (seat != g.history.seatToMove) return "the seat to move is not the next seat";
    return {};
}

}  // namespace

std::string CheckReceivedGame(const EmailGame& record) {
    // The record's own reader has checked the ranges; this check does not rely on it.
    const int seatToMove = record.history.seatToMove;
    if (seatToMove < 1 || seatToMove > kMaxSeats || record.history.moveCount < 0 ||
        record.history.moveCount > kMaxRecordedMoves)
        return "the seat to move or the move count is out of range";
    if (record.seatTypes[static_cast<std::size_t>(record.history.seatToMove - 1)] != kSeatHuman)
        return "the seat to move is not a human";
    for (const auto& check : {CheckTexts, CheckLatestMoves, CheckHistoryReplays}) {
        if (std::string error = check(record); !error.empty()) return error;
    }
    return {};
}

std::optional<EmailChallenge> OpenReceivedGame(const std::filesystem::path& path) {
    EmailGame record;
    if (!readEmailGameFile(path, record) || !CheckReceivedGame(record).empty()) return std::nullopt;
    return FromEmailRecord(record);
}

}  // namespace kobble
