// SPDX-License-Identifier: GPL-3.0-or-later
// Test helpers for the rules: boards written as rows of digits, and a view that records a move's steps.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "PieceNames.h"
#include "rules/Board.h"
#include "rules/MoveView.h"
#include "rules/Seats.h"

namespace kobble::test {

// Ten rows of ten digits, top row first.
inline Board BoardFromRows(const std::vector<std::string>& rows) {
    std::string digits;
    for (const std::string& row : rows) digits += row;
    const Result<Board> board = ParseBoardDigits(digits);
    EXPECT_TRUE(board.ok()) << digits;
    return board.ok() ? board.value() : Board{};
}

// Rows 1..10 given bottom-aligned: missing top rows are empty.
inline Board BoardFromBottomRows(const std::vector<std::string>& rows) {
    std::vector<std::string> all(10 - rows.size(), std::string(10, '0'));
    all.insert(all.end(), rows.begin(), rows.end());
    return BoardFromRows(all);
}

struct RecordingView : MoveView {
    std::vector<SoundEffect> sounds;
    std::vector<int> frames;   // frame numbers drawn
    std::vector<int> pauses;   // ms
    std::vector<std::string> glides;  // "c,r,seat", "c,r,hint" or "c,r,arrow"
    int selectionsShown = 0;
    int selectionsRestored = 0;
    int boardDraws = 0;
    int scoreDraws = 0;
    std::vector<int> seatsShown;  // seat numbers, 0 for none (the arrow)

    void GlidePointer(Cell cell, Pointer pointer) override {
        const std::string shown = pointer.kind == PointerKind::Seat ? std::to_string(pointer.seat.Number())
                                  : pointer.kind == PointerKind::Hint ? "hint" : "arrow";
        glides.push_back(std::to_string(cell.column) + "," + std::to_string(cell.row) + "," + shown);
    }
    void ShowSelection(const Board&, bool selected) override {
        (selected ? selectionsShown : selectionsRestored) += 1;
    }
    void PlaySound(SoundEffect effect) override { sounds.push_back(effect); }
    void DrawRemovalFrame(const Board&, Piece, int frame) override { frames.push_back(frame); }
    void Pause(int ms) override { pauses.push_back(ms); }
    void DrawBoard(const Board&) override { ++boardDraws; }
    void DrawScores() override { ++scoreDraws; }
    void ShowSeatToMove(std::optional<Seat> seat) override { seatsShown.push_back(seat ? seat->Number() : 0); }
};

// Seats 1..count play with these types; names built as the player-types screen builds them.
inline Seats SeatsOf(int count, std::array<int, 4> types) {
    Seats seats;
    seats.playerCount = count;
    for (Seat s : AllSeats()) {
        const std::optional<SeatKind> kind = SeatKindFromNumber(types[s.Index()]);
        EXPECT_TRUE(kind.has_value()) << "seat type " << types[s.Index()];
        seats[s].kind = kind.value_or(SeatKind::Absent());
    }
    BuildSeatNames(seats);
    return seats;
}

}  // namespace kobble::test
