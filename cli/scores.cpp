// kobble-tool scores FILE: a scores file's two tables as JSON, or why it does not decode.
#include <cstdio>
#include <string>

#include "cli/Commands.h"
#include "cli/JsonText.h"
#include "platform/AtomicFile.h"
#include "scores/ScoresFile.h"

namespace kobble::cli {
namespace {

std::string TableJson(const ScoreTable& table, RatingLadder ladder) {
    std::string out = "[";
    for (const ScoreEntry& e : table.entries) {
        if (out.size() > 1) out += ",";
        out += "\n    {\"name\": " + JsonString(e.name) + ", \"score\": " + std::to_string(e.score);
        if (ladder == RatingLadder::Level) out += ", \"level\": " + std::to_string(e.level);
        out += ", \"rating\": " + JsonString(ratingTitle(ladder, e.score).substr(1)) + "}";
    }
    return out + "\n  ]";
}

}  // namespace

int RunScores(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "kobble-tool scores: expects one file\n");
        return 2;
    }
    const auto content = ReadWholeFile(args[0]);
    if (!content) {
        std::fprintf(stderr, "kobble-tool scores: cannot read %s (missing, unreadable or over 1 MB)\n", args[0].c_str());
        return 2;
    }
    const DecodedScoresFile decoded = DecodeScoresFile(*content);
    if (!decoded.ok()) {
        std::fprintf(stderr, "kobble-tool scores: %s does not decode: %s\n", args[0].c_str(), decoded.error.c_str());
        return 2;
    }
    std::printf("{\n  \"edition\": %d,\n  \"level\": %s,\n  \"practice\": %s\n}\n", decoded.editionCode,
                TableJson(decoded.tables.levelScores, RatingLadder::Level).c_str(),
                TableJson(decoded.tables.practiceScores, RatingLadder::Practice).c_str());
    return 0;
}

}  // namespace kobble::cli
