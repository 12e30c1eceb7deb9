// SPDX-License-Identifier: GPL-3.0-or-later
// One executed move, and the recorded history of an e-mail game that replays read.
#pragma once

#include <array>

#include "rules/Seat.h"

namespace kobble {

// The clicked cell of the Combo and the seat that played it; (0, 0, 0) is an unused entry.
// Shared by the e-mail game file, replays, demos and kobble-tool: the numbers as recorded, checked
// where a file or an argument brings them in.
struct MoveRecord {
    int column = 0;
    int row = 0;
    int seat = 0;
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

// Appends a move and makes it the seat's latest; false (nothing changed) when the history
// is full or the seat is not 1..4.
bool RecordMove(MoveHistory& history, const MoveRecord& move);

}  // namespace kobble
