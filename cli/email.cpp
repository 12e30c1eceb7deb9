// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool email FILE: an e-mail game file as JSON, or why the game refuses it.
#include <cstdio>
#include <string>

#include "cli/ToolCommands.h"
#include "cli/JsonOutput.h"
#include "email/EmailGameFile.h"
#include "email/ReceivedGame.h"
#include "rules/Board.h"

namespace kobble::cli {
namespace {

// Reads one e-mail game file and prints its record and final position as a single JSON object.
// RunEmail starts with ReadReceivedGame, which either refuses the file, giving a message and
// status 2, or yields a CheckedGame. The record in it feeds SeatsJson and MovesJson, while its
// replay feeds PositionJson, so the position comes from replaying the moves and not from the
// record. The JSON is printed only once the game has been accepted.
Json SeatsJson(const EmailGame& g) {
    Json seats = Json::array();
    for (Seat seat : AllSeats()) {
        const std::size_t s = seat.Index();
        seats.push_back({{"seat", seat.Number()},
                         {"type", g.seatTypes[s]},
                         {"address", GameText(g.emailAddress[s])},
                         {"name", GameText(g.emailPlayerName[s])},
                         {"chat", GameText(g.chatMessage[s])},
                         {"lastMoveIndex", g.history.lastMoveIndex[seat]}});
    }
    return seats;
}

Json MovesJson(const EmailGame& g) {
    Json moves = Json::array();
    for (std::int32_t i = 0; i < g.history.moveCount; ++i) {
        const MoveRecord& m = g.history.moves[static_cast<std::size_t>(i)];
        moves.push_back({{"column", m.cell.column}, {"row", m.cell.row}, {"seat", m.seat.Number()}});
    }
    return moves;
}

// Where the checked replay leaves the game: the position the player is to move in.
Json PositionJson(const ReplayedHistory& replayed) {
    // Asking with the largest move count instead of this game's own gives the end position
    // whatever the game's length.
    const Game& game = replayed.PositionBefore(kMaxRecordedMoves);
    Json scores = Json::array();
    // Scores cover just the seats in play, in that order, so an index here need not match one in
    // the "seats" array, which lists every seat.
    for (Seat seat : game.seats.InPlay()) scores.push_back(game.seats[seat].score);
    return {{"board", BoardDigits(game.board)}, {"scores", scores}};
}

}  // namespace

int RunEmail(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "kobble-tool email: expects one file\n");
        return 2;
    }
    const Result<CheckedGame, Refusal> received = ReadReceivedGame(args[0]);
    if (!received.ok()) {
        std::fprintf(stderr, "kobble-tool email: %s\n", RefusalLine(args[0], received.reason()).c_str());
        return 2;
    }
    const EmailGame& g = received.value().record;
    PrintJson({{"playerCount", PlayerCount(g)},
               {"seatToMove", g.history.seatToMove},
               {"moveCount", g.history.moveCount},
               {"seats", SeatsJson(g)},
               {"moves", MovesJson(g)},
               {"initialBoard", BoardDigits(g.initialBoard)},
               {"position", PositionJson(received.value().replayed)}},
              true);
    return 0;
}

}  // namespace kobble::cli
