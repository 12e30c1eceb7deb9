// SPDX-License-Identifier: GPL-3.0-or-later
// One executed move, and the recorded history of an e-mail game that replays read.
#pragma once

#include <array>

#include "rules/Cell.h"
#include "rules/Seat.h"

namespace kobble {

// The clicked cell of the Combo and the seat that played it. Shared by the e-mail game file, replays,
// demos and kobble-tool; a file or an argument brings its numbers in through checks, so a record
// always names a seat. An unused entry of a history keeps the default: cell (0, 0), seat 1.
struct MoveRecord {
    Cell cell;
    Seat seat = kSeat1;
    bool operator==(const MoveRecord&) const = default;
};

inline constexpr int kMaxRecordedMoves = 100;

// The e-mail game's record of its moves: every executed move in order, each seat's latest
// move (-1 before its first) and the seat to play when the file is next opened.
struct MoveHistory {
    std::array<MoveRecord, kMaxRecordedMoves> moves{};
    int moveCount = 0;
    SeatArray<int> lastMoveIndex{{-1, -1, -1, -1}};
    int seatToMove = 1;
    bool operator==(const MoveHistory&) const = default;
};

// The seat to move of a history the game itself keeps or has checked on reading.
inline Seat SeatToMove(const MoveHistory& history) { return Seat(history.seatToMove); }

// Appends a move and makes it the seat's latest; false (nothing changed) when the history is full.
bool RecordMove(MoveHistory& history, const MoveRecord& move);

}  // namespace kobble
