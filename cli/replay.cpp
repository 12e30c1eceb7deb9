// kobble-tool replay: plays a list of moves on a given board through the game's own rules, prints JSON.
#include <map>
#include <random>
#include <sstream>

#include "cli/Commands.h"
#include "cli/JsonOutput.h"
#include "cli/RulesArgs.h"
#include "computer/Versus.h"
#include "rules/Levels.h"
#include "rules/Scoring.h"

namespace kobble::cli {

namespace {

enum class Mode { Practice, Level, Versus };

struct Executed {
    MoveRecord move;
    int size;
    int columns;
};

// Collects every executed move, the computers' included.
struct MoveCollector final : MoveView {
    std::vector<Executed> moves;
    void MoveExecuted(const MoveRecord& move, int size, int columns) override {
        moves.push_back({move, size, columns});
    }
};

bool ParseMoves(const std::string& text, std::vector<MoveRecord>& moves, std::string& error) {
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        const size_t comma = word.find(',');
        MoveRecord move;
        if (comma == std::string::npos || !ParseInt(word.substr(0, comma), -1000000, 1000000, move.column) ||
            !ParseInt(word.substr(comma + 1), -1000000, 1000000, move.row)) {
            error = "move '" + word + "' is not \"column,row\"";
            return false;
        }
        moves.push_back(move);
    }
    return true;
}

struct Replay {
    Mode mode = Mode::Practice;
    Game game;
    MoveCollector view;
    bool levelEnded = false;

    bool Over() const {
        return mode == Mode::Versus ? IsVersusGameOver(game) : IsBoardEmpty(game.board);
    }

    // The human to move selects the Combo at the cell and executes it.
    std::string Play(const MoveRecord& cell, size_t index) {
        const std::string which = "move " + std::to_string(index + 1) + " (" +
                                  std::to_string(cell.column) + "," + std::to_string(cell.row) + ")";
        if (Over()) return which + " comes after the game is over";
        if (!IsPlayCell(cell.column, cell.row)) return which + " is outside the board";
        if (game.board[cell.column][cell.row] == Empty) return which + " is on an empty cell";
        const int seat = mode == Mode::Versus ? game.state.currentSeat : 1;
        const ScoreMode scoring = mode == Mode::Versus ? ScoreMode::Seats
                                  : mode == Mode::Level ? ScoreMode::Level
                                                        : ScoreMode::Practice;
        SelectAt(game, cell.column, cell.row);
        const MoveResult result = ExecuteMove(game, {scoring, seat, kShownMoveFrames, true}, view);
        Continue(result);
        return {};
    }

    void Continue(const MoveResult& result) {
        if (mode == Mode::Versus) {
            AfterVersusMove(game, result, view, true);
        } else if (result.boardCleared && mode == Mode::Practice) {
            ApplyPracticeNoSinglesBonus(game.state);
        } else if (result.boardCleared) {
            std::mt19937 unused;  // the verdict's message is not reported
            EndLevel(game.state, unused);
            levelEnded = true;
        }
    }
};

Json LevelJson(const GameState& s) {
    const LevelStatistics& t = s.stats;
    return {{"level", s.level},
            {"levelScore", t.levelScore},
            {"levelSingles", t.levelSingles},
            {"levelCombos", t.levelCombos},
            {"levelBiggestCombo", t.levelBiggestCombo},
            {"levelBiggestColumnBonus", t.levelBiggestColumnBonus},
            {"overallScore", t.overallScore},
            {"overallSingles", t.overallSingles},
            {"overallCombos", t.overallCombos},
            {"overallBiggestCombo", t.overallBiggestCombo},
            {"overallBiggestColumnBonus", t.overallBiggestColumnBonus},
            {"qualified", IsLevelQualified(s)},
            {"goalsMet", GoalsMet(s)}};
}

Json ReplayJson(const Replay& r) {
    const GameState& s = r.game.state;
    Json out = {{"board", BoardDigits(r.game.board)},
                {"score", s.score},
                {"singlesCount", s.singlesCount},
                {"columnCount", s.columnCount},
                {"currentSeat", r.mode == Mode::Versus ? s.currentSeat : 1},
                {"gameOver", r.Over()}};
    if (r.mode == Mode::Versus) {
        Json& seats = out["seats"] = Json::array();
        for (int seat = 1; seat <= r.game.seats.playerCount; ++seat)
            seats.push_back({{"type", r.game.seats[seat].type}, {"score", r.game.seats[seat].score}});
    }
    if (r.mode == Mode::Level) out["level"] = LevelJson(s);
    Json& moves = out["moves"] = Json::array();
    for (const Executed& e : r.view.moves) {
        moves.push_back({{"seat", e.move.seat},
                         {"column", e.move.column},
                         {"row", e.move.row},
                         {"size", e.size},
                         {"columns", e.columns}});
    }
    return out;
}

bool ParseMode(const std::string& text, Mode& mode) {
    const std::map<std::string, Mode> modes{
        {"practice", Mode::Practice}, {"level", Mode::Level}, {"versus", Mode::Versus}};
    const auto found = modes.find(text);
    if (found == modes.end()) return false;
    mode = found->second;
    return true;
}

// Sets up the mode's game on the given board, as a new game of that mode would.
std::string SetUp(Replay& r, std::map<std::string, std::string>& options) {
    GameState& s = r.game.state;
    s.columnCount = CountNonEmptyColumns(r.game.board);
    if (options.count("level") && r.mode != Mode::Level) return "--level is for --mode level";
    if (options.count("types") && r.mode != Mode::Versus) return "--types is for --mode versus";
    if (r.mode == Mode::Level) {
        int level = 1;
        if (options.count("level") && !ParseInt(options["level"], 1, 100000, level))
            return "--level must be 1..100000";
        s.level = level;
        s.goals = GoalsForLevel(level);
    }
    if (r.mode == Mode::Versus) {
        std::string error;
        if (options.count("types") && !ParseTypesOption(options["types"], r.game.seats, error))
            return error;
        StartVersusTurns(r.game, r.view, true);
    }
    return {};
}

}  // namespace

int RunReplay(const std::vector<std::string>& args) {
    std::map<std::string, std::string> options;
    std::string error;
    if (!ParseOptions(args, {"mode", "board", "moves", "level", "types"}, options, error))
        return Fail("replay", error);
    for (const char* required : {"mode", "board", "moves"})
        if (!options.count(required)) return Fail("replay", std::string("--") + required + " is required");
    Replay r;
    if (!ParseMode(options["mode"], r.mode)) return Fail("replay", "--mode must be practice, level or versus");
    if (!ParseBoardOption(options["board"], r.game.board, error)) return Fail("replay", error);
    std::vector<MoveRecord> moves;
    if (!ParseMoves(options["moves"], moves, error)) return Fail("replay", error);
    error = SetUp(r, options);
    if (!error.empty()) return Fail("replay", error);
    for (size_t i = 0; i < moves.size(); ++i) {
        error = r.Play(moves[i], i);
        if (!error.empty()) return Fail("replay", error);
    }
    PrintJson(ReplayJson(r), false);
    return 0;
}

}  // namespace kobble::cli
