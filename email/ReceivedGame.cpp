// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of a received e-mail game that need the rules: the texts, the addresses and the history.
#include "email/ReceivedGame.h"

#include <algorithm>
#include <array>

#include "platform/Latin1.h"
#include "rules/Move.h"

namespace kobble {
namespace {

// Every check below finds what no game of ours writes, but for a game that has ended.
Failure<Refusal> Changed(std::string detail) { return Fail(Refusal{RefusalReason::Changed, std::move(detail)}); }

Result<void, Refusal> CheckTexts(const EmailGame& g) {
    for (std::size_t i = 0; i < g.emailAddress.size(); ++i) {
        if (!IsPrintableLatin1(g.emailAddress[i]) || !IsPrintableLatin1(g.emailPlayerName[i]) ||
            !IsPrintableLatin1(g.chatMessage[i]))
            return Changed("a text holds a control character");
        if (g.seatTypes[i] == kSeatHuman && !IsValidEmailAddress(g.emailAddress[i]))
            return Changed("a human seat's address is not an address");
    }
    return {};
}

Result<void, Refusal> CheckLatestMoves(const EmailGame& g) {
    SeatArray<int> latest{{-1, -1, -1, -1}};
    for (int i = 0; i < g.history.moveCount; ++i) {
        latest[g.history.moves[i].seat] = i;
    }
    if (latest != g.history.lastMoveIndex) return Changed("a seat's last move index is not its latest move");
    return {};
}

// The whole history replayed as the turns went; the game must go on with the seat to move.
Result<ReplayedHistory, Refusal> ReplayReceived(const EmailGame& g) {
    Result<ReplayedHistory> replayed = ReplayHistory(FromEmailRecord(g).game, g.history);
    if (!replayed.ok()) return Changed(replayed.reason());
    const std::optional<Seat> next = replayed.value().NextSeat();
    if (!next) return Fail(Refusal{RefusalReason::GameOver, "the game is already over"});
    if (next->Number() != g.history.seatToMove) return Changed("the seat to move is not the next seat");
    return std::move(replayed).value();
}

// Where the catch-up starts: after the player's own latest move once every seat has had its first
// turn, else at the first move.
int CatchUpStart(const EmailGame& record) {
    const MoveHistory& history = record.history;
    if (history.moveCount < PlayerCount(record)) return 0;
    return history.lastMoveIndex[SeatToMove(history)] + 1;
}

}  // namespace

Result<CheckedGame, Refusal> CheckReceivedGame(EmailGame record) {
    // The record's own reader has checked the ranges; this check does not rely on it.
    const std::optional<Seat> seatToMove = SeatFromNumber(record.history.seatToMove);
    if (!seatToMove || record.history.moveCount < 0 || record.history.moveCount > kMaxRecordedMoves)
        return Changed("the seat to move or the move count is out of range");
    if (record.seatTypes[seatToMove->Index()] != kSeatHuman)
        return Changed("the seat to move is not a human");
    for (const auto& check : {CheckTexts, CheckLatestMoves}) {
        if (Result<void, Refusal> checked = check(record); !checked.ok()) return Fail(checked.reason());
    }
    Result<ReplayedHistory, Refusal> replayed = ReplayReceived(record);
    if (!replayed.ok()) return Fail(replayed.reason());
    return CheckedGame{std::move(record), std::move(replayed).value()};
}

Result<CheckedGame, Refusal> ReadReceivedGame(const std::filesystem::path& path) {
    Result<EmailGame, Refusal> read = readEmailGameFile(path);
    if (!read.ok()) return Fail(read.reason());
    return CheckReceivedGame(std::move(read).value());
}

OpenedGame OpenCheckedGame(const CheckedGame& checked) {
    const std::vector<ReplayStep>& steps = checked.replayed.steps;
    const int start = std::clamp(CatchUpStart(checked.record), 0, static_cast<int>(steps.size()));
    OpenedGame opened{FromEmailRecord(checked.record), {steps.begin() + start, steps.end()}};
    opened.challenge.game = checked.replayed.PositionBefore(start);
    opened.challenge.game.state.currentSeat = SeatToMove(checked.record.history);
    return opened;
}

Result<OpenedGame, Refusal> ReadGameToOpen(const std::filesystem::path& path) {
    const Result<CheckedGame, Refusal> checked = ReadReceivedGame(path);
    if (!checked.ok()) return Fail(checked.reason());
    return OpenCheckedGame(checked.value());
}

}  // namespace kobble
