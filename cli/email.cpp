// kobble-tool email FILE: an e-mail game file as JSON, or why it is not a valid game.
#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "cli/JsonText.h"
#include "email/EmailGameFile.h"
#include "platform/AtomicFile.h"

namespace kobble::cli {
namespace {

std::string SeatsJson(const EmailGame& g) {
    std::string out = "[";
    for (std::size_t s = 0; s < 4; ++s) {
        out += s == 0 ? "\n" : ",\n";
        out += "    {\"seat\": " + std::to_string(s + 1) + ", \"type\": " + std::to_string(g.seatTypes[s]) +
               ", \"address\": " + JsonString(g.emailAddress[s]) + ", \"name\": " + JsonString(g.emailPlayerName[s]) +
               ", \"chat\": " + JsonString(g.chatMessage[s]) +
               ", \"lastMoveIndex\": " + std::to_string(g.history.lastMoveIndex[s]) + "}";
    }
    return out + "\n  ]";
}

std::string MovesJson(const EmailGame& g) {
    std::string out = "[";
    for (std::int32_t i = 0; i < g.history.moveCount; ++i) {
        const MoveRecord& m = g.history.moves[static_cast<std::size_t>(i)];
        out += i == 0 ? "" : ", ";
        out += "{\"column\": " + std::to_string(m.column) + ", \"row\": " + std::to_string(m.row) +
               ", \"seat\": " + std::to_string(m.seat) + "}";
    }
    return out + "]";
}

// 100 digits, row 1 to row 10, each row's columns 1 to 10: the board form kobble-tool replay takes.
std::string BoardDigits(const EmailGame& g) {
    std::string out;
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) out += static_cast<char>('0' + g.initialBoard[c][r]);
    }
    return out;
}

}  // namespace

int RunEmail(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "kobble-tool email: expects one file\n");
        return 2;
    }
    const auto content = ReadWholeFile(args[0]);
    if (!content) {
        std::fprintf(stderr, "kobble-tool email: cannot read %s (missing, unreadable or over 1 MB)\n", args[0].c_str());
        return 2;
    }
    const ParsedEmailGame parsed = DecodeEmailGameFile(*content);
    if (!parsed.ok()) {
        std::fprintf(stderr, "kobble-tool email: %s is not an e-mail game: %s\n", args[0].c_str(),
                     parsed.error.c_str());
        return 2;
    }
    const EmailGame& g = parsed.game;
    std::printf("{\n  \"playerCount\": %d,\n  \"seatToMove\": %d,\n  \"moveCount\": %d,\n  \"seats\": %s,\n"
                "  \"moves\": %s,\n  \"initialBoard\": \"%s\"\n}\n",
                PlayerCount(g), g.history.seatToMove, g.history.moveCount, SeatsJson(g).c_str(), MovesJson(g).c_str(),
                BoardDigits(g).c_str());
    return 0;
}

}  // namespace kobble::cli
