// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool scores FILE: a scores file's two tables as JSON, or why it does not decode.
#include <cstdio>
#include <string>

#include "cli/ToolCommands.h"
#include "cli/JsonOutput.h"
#include "platform/AtomicFile.h"
#include "scores/ScoresFile.h"

namespace kobble::cli {
namespace {

// Decodes a scores file and prints its level and practice tables as JSON. RunScores separates a
// file it cannot read from one that does not decode, with status 2 for both, and then passes each
// table to TableJson. The ladder given there decides which rating titles are used and whether rows
// carry a level.
Json TableJson(const ScoreTable& table, RatingLadder ladder) {
    Json rows = Json::array();
    for (const ScoreEntry& e : table.entries) {
        Json row = {{"name", GameText(e.name)}, {"score", e.score}};
        if (ladder == RatingLadder::Level) row["level"] = e.level;
        // Drops the first character of the title. The title must not be empty, since substr(1) on
        // an empty string throws.
        row["rating"] = GameText(ratingTitle(ladder, e.score).substr(1));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

int RunScores(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        std::fprintf(stderr, "kobble-tool scores: expects one file\n");
        return 2;
    }
    const FileRead read = ReadRegularFile(args[0]);
    // The content is decoded only after a successful read, so a read failure keeps its own reason.
    if (!read.ok()) {
        std::fprintf(stderr, "kobble-tool scores: cannot read %s (%s)\n", args[0].c_str(), read.reason.c_str());
        return 2;
    }
    const Result<DecodedScoresFile> decoded = DecodeScoresFile(read.content);
    if (!decoded.ok()) {
        std::fprintf(stderr, "kobble-tool scores: %s does not decode: %s\n", args[0].c_str(), decoded.reason().c_str());
        return 2;
    }
    const DecodedScoresFile& scores = decoded.value();
    PrintJson({{"edition", scores.editionCode},
               {"level", TableJson(scores.tables.levelScores, RatingLadder::Level)},
               {"practice", TableJson(scores.tables.practiceScores, RatingLadder::Practice)}},
              true);
    return 0;
}

}  // namespace kobble::cli
