// Checks of a received e-mail game that need the rules: the texts, the addresses and the history.
#include "email/ReceivedGame.h"

#include <array>
#include <optional>

#include "platform/Latin1.h"
#include "rules/Move.h"

namespace kobble {
namespace {

// Every check below finds what no game of ours writes, but for a game that has ended.
std::optional<Refusal> Changed(const char* detail) { return Refusal{RefusalReason::Changed, detail}; }

std::optional<Refusal> CheckTexts(const EmailGame& g) {
    for (int s = 1; s <= kMaxSeats; ++s) {
        const std::size_t i = static_cast<std::size_t>(s - 1);
        if (!IsPrintableLatin1(g.emailAddress[i]) || !IsPrintableLatin1(g.emailPlayerName[i]) ||
            !IsPrintableLatin1(g.chatMessage[i]))
            return Changed("a text holds a control character");
        if (g.seatTypes[i] == kSeatHuman && !IsValidEmailAddress(g.emailAddress[i]))
            return Changed("a human seat's address is not an address");
    }
    return std::nullopt;
}

std::optional<Refusal> CheckLatestMoves(const EmailGame& g) {
    std::array<int, 4> latest{-1, -1, -1, -1};
    for (int i = 0; i < g.history.moveCount; ++i) {
        const int seat = g.history.moves[i].seat;
        if (seat < 1 || seat > kMaxSeats) return Changed("a move names no seat");
        latest[static_cast<std::size_t>(seat - 1)] = i;
    }
    if (latest != g.history.lastMoveIndex) return Changed("a seat's last move index is not its latest move");
    return std::nullopt;
}

// Plays the whole history silently as the turns went.
std::optional<Refusal> CheckHistoryReplays(const EmailGame& g) {
    Game game;
    game.board = g.initialBoard;
    game.seats.playerCount = PlayerCount(g);
    for (int s = 1; s <= kMaxSeats; ++s) game.seats[s].type = g.seatTypes[static_cast<std::size_t>(s - 1)];
    NullMoveView silent;
    int seat = 1;
    for (int i = 0; i < g.history.moveCount; ++i) {
        const MoveRecord& move = g.history.moves[i];
        if (seat < 1) return Changed("a move comes after the game is over");
        if (!IsPlayCell(move.column, move.row)) return Changed("a move lies outside the board");
        if (move.seat != seat) return Changed("a move is not by the seat whose turn it was");
        const int v = game.board[move.column][move.row];
        if (v < Orange || v > Green) return Changed("a move is not on a piece");
        SelectAt(game, move.column, move.row);
        ExecuteMove(game, {ScoreMode::Seats, seat, 0, true}, silent);
        seat = NextSeat(game.board, game.seats, seat);
    }
    if (seat < 1 || IsBoardEmpty(game.board)) return Refusal{RefusalReason::GameOver, "the game is already over"};
    if (seat != g.history.seatToMove) return Changed("the seat to move is not the next seat");
    return std::nullopt;
}

}  // namespace

OrRefusal<EmailGame> CheckReceivedGame(EmailGame record) {
    // The record's own reader has checked the ranges; this check does not rely on it.
    const int seatToMove = record.history.seatToMove;
    if (seatToMove < 1 || seatToMove > kMaxSeats || record.history.moveCount < 0 ||
        record.history.moveCount > kMaxRecordedMoves)
        return *Changed("the seat to move or the move count is out of range");
    if (record.seatTypes[static_cast<std::size_t>(seatToMove - 1)] != kSeatHuman)
        return *Changed("the seat to move is not a human");
    for (const auto& check : {CheckTexts, CheckLatestMoves, CheckHistoryReplays}) {
        if (std::optional<Refusal> refusal = check(record)) return std::move(*refusal);
    }
    return record;
}

OrRefusal<EmailGame> ReadReceivedGame(const std::filesystem::path& path) {
    OrRefusal<EmailGame> read = readEmailGameFile(path);
    if (!read.ok()) return read;
    return CheckReceivedGame(std::move(read.value()));
}

}  // namespace kobble
