// SPDX-License-Identifier: GPL-3.0-or-later
// E-mail game records for the tests that open a received game: played from a dealt board as the
// seats' turns come, and saved as the game file a player opens.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>

#include "email/EmailGameFile.h"
#include "rules/Deal.h"
#include "rules/Move.h"
#include "rules/SeatKind.h"
#include "rules/Seats.h"
#include "scores/FileCodec.h"

namespace kobble::testing {

// A record of `moves` moves, each at the bottom-left cell by the seat whose turn it was, each seat's
// chat message naming it (seat 2's "NONE").
inline EmailGame PlayedRecord(std::array<std::int32_t, 4> types, int moves, std::uint32_t seed) {
    EmailGame g;
    g.seatTypes = types;
    std::mt19937 rng(seed);
    DealRandomBoard(g.initialBoard, rng);
    Game game;
    game.board = g.initialBoard;
    game.seats.playerCount = PlayerCount(g);
    for (Seat s : AllSeats()) {
        const std::size_t i = s.Index();
        const std::string number = std::to_string(s.Number());
        game.seats[s].kind = *SeatKindFromNumber(types[i]);
        const bool absent = types[i] == kSeatAbsent;
        g.emailAddress[i] = absent ? "NONE" : "p" + number + "@example.com";
        g.emailPlayerName[i] = absent ? "NONE" : "P" + number;
        g.chatMessage[i] = absent || s == kSeat2 ? "NONE" : "from seat " + number;
    }
    NullMoveView silent;
    std::optional<Seat> seat = kSeat1;
    for (int i = 0; i < moves; ++i) {
        SelectAt(game, {1, 10});
        ExecuteMove(game, {GameMode::Email, *seat, 0, true}, silent);
        RecordMove(g.history, {{1, 10}, *seat});
        seat = NextSeat(game.board, game.seats, *seat);
    }
    g.history.seatToMove = seat->Number();
    return g;
}

// The record as the game file a player opens: the encoded block and its closing NUL.
inline void WriteGameFile(const std::filesystem::path& file, const EmailGame& record) {
    std::ofstream(file, std::ios::binary) << encodeBlock(EmailGameRecord(record)) << '\0';
}

}  // namespace kobble::testing
