// SPDX-License-Identifier: GPL-3.0-or-later
// kobble-tool replay: plays a list of moves on a given board through the game's own rules, prints JSON.
#include <map>
#include <random>
#include <sstream>

#include "cli/ToolCommands.h"
#include "cli/JsonOutput.h"
#include "cli/RulesArgs.h"
#include "computer/Versus.h"
#include "rules/GameMode.h"
#include "rules/Levels.h"
#include "rules/Scoring.h"

namespace kobble::cli {

namespace {

// Plays a list of moves on a given board under the practice, level or versus rules and prints the
// end state as JSON. RunReplay reads the mode, board and moves into a Replay, SetUp applies the
// level or seat types, and Replay::Play then takes one cell at a time. The rules report executed
// moves to the MoveCollector inside the Replay, so given moves and computer moves share one list
// in the order played. The first step that fails ends the run through ToolError, and ReplayJson is
// reached only when the whole list was played.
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

// Splits at white space, then at the first comma: "3,4 5,6" gives two moves, while "3, 4" is
// refused because the word "4" has no comma. An empty text gives no moves, and the replay then
// shows the starting position.
Result<std::vector<Cell>> ParseMoves(const std::string& text) {
    std::vector<Cell> moves;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        const size_t comma = word.find(',');
        // The wide range only bounds the numbers. Whether the cell lies on the board is left to
        // Play, whose message can tell which move it was.
        const Result<int> column = ParseInt(word.substr(0, comma), -1000000, 1000000);
        // Without a comma, comma + 1 would wrap round to 0 and the whole word would be read as the
        // row, so an empty text is passed instead.
        const Result<int> row = ParseInt(comma == std::string::npos ? "" : word.substr(comma + 1), -1000000, 1000000);
        if (comma == std::string::npos || !column.ok() || !row.ok())
            return Fail("move '" + word + "' is not \"column,row\"");
        moves.push_back({column.value(), row.value()});
    }
    return moves;
}

// One replay in progress. The mode and board must be set first, then SetUp must run, and only then
// may Play be called.
struct Replay {
    GameMode mode = GameMode::Practice;
    Game game;
    MoveCollector view;
    bool levelEnded = false;

    bool Over() const {
        // Outside versus the game is over only when the board is empty.
        return mode == GameMode::Versus ? IsVersusGameOver(game) : IsBoardEmpty(game.board);
    }

    // The human to move selects the Combo at the cell and executes it.
    Result<void> Play(Cell cell, size_t index) {
        // The index counts from 0 but messages count from 1: index 0 is reported as "move 1".
        const std::string which = "move " + std::to_string(index + 1) + " (" +
                                  std::to_string(cell.column) + "," + std::to_string(cell.row) + ")";
        if (Over()) return Fail(which + " comes after the game is over");
        // Must come before the board is indexed, since ParseMoves lets through cells such as
        // 1000000,0.
        if (!IsPlayCell(cell)) return Fail(which + " is outside the board");
        if (game.board[cell].IsEmpty()) return Fail(which + " is on an empty cell");
        // In versus the move belongs to whichever seat the turn order has reached, so the move
        // list names no seats. The other modes play as seat 1.
        const Seat seat = mode == GameMode::Versus ? game.state.currentSeat.value_or(kSeat1) : kSeat1;
        SelectAt(game, cell);
        const MoveResult result = ExecuteMove(game, {mode, seat, kShownMoveFrames, true}, view);
        Continue(result);
        return {};
    }

    // Applies what follows a move in each mode. Versus carries on after every move, while practice
    // and level act only on the move that clears the board. Once the board is empty Play refuses
    // further moves, so the bonus or the level's end is not applied twice.
    void Continue(const MoveResult& result) {
        if (mode == GameMode::Versus) {
            // The collector is passed on so that moves executed during this step are listed before
            // the next given move.
            AfterVersusMove(game, result, view, true);
        } else if (result.boardCleared && mode == GameMode::Practice) {
            ApplyPracticeNoSinglesBonus(game.state);
        } else if (result.boardCleared) {
            std::mt19937 unused;  // the verdict's message is not reported
            EndLevel(game.state, unused);
            levelEnded = true;
        }
    }
};

// The list may stop before the level is finished, so these figures describe the state as the last
// move left it.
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

// The tool's output has always said -1 for "no seat to move".
int SeatNumberOrNone(std::optional<Seat> seat) { return seat ? seat->Number() : -1; }

Json ReplayJson(const Replay& r) {
    const GameState& s = r.game.state;
    Json out = {{"board", BoardDigits(r.game.board)},
                {"score", s.score},
                {"singlesCount", s.singlesCount},
                {"columnCount", s.columnCount},
                {"currentSeat", r.mode == GameMode::Versus ? SeatNumberOrNone(s.currentSeat) : 1},
                {"gameOver", r.Over()}};
    if (r.mode == GameMode::Versus) {
        Json& seats = out["seats"] = Json::array();
        for (Seat seat : r.game.seats.InPlay())
            seats.push_back({{"type", SeatKindNumber(r.game.seats[seat].kind)}, {"score", r.game.seats[seat].score}});
    }
    if (r.mode == GameMode::Level) out["level"] = LevelJson(s);
    // Taken after the other keys have been added to the object, so no later insertion can disturb
    // the reference.
    Json& moves = out["moves"] = Json::array();
    for (const Executed& e : r.view.moves) {
        moves.push_back({{"seat", e.move.seat.Number()},
                         {"column", e.move.cell.column},
                         {"row", e.move.cell.row},
                         {"size", e.size},
                         {"columns", e.columns}});
    }
    return out;
}

Result<GameMode> ParseMode(const std::string& text) {
    const std::map<std::string, GameMode> modes{
        {"practice", GameMode::Practice}, {"level", GameMode::Level}, {"versus", GameMode::Versus}};
    const auto found = modes.find(text);
    if (found == modes.end()) return Fail("--mode must be practice, level or versus");
    return found->second;
}

// Sets up the mode's game on the given board, as a new game of that mode would.
Result<void> SetUp(Replay& r, Options& options) {
    GameState& s = r.game.state;
    // Counted from the given board, which must therefore be in place before SetUp is called.
    s.columnCount = CountNonEmptyColumns(r.game.board);
    // An option that belongs to another mode is refused and not ignored, so a mistaken command
    // line cannot pass for a valid replay.
    if (options.count("level") && r.mode != GameMode::Level) return Fail("--level is for --mode level");
    if (options.count("types") && r.mode != GameMode::Versus) return Fail("--types is for --mode versus");
    if (r.mode == GameMode::Level) {
        const Result<int> level = options.count("level") ? ParseInt(options["level"], 1, 100000) : 1;
        if (!level.ok()) return Fail("--level must be 1..100000");
        s.level = level.value();
        // The goals follow from the level number and must be set with it, because the "goalsMet"
        // figure is worked out from this state.
        s.goals = GoalsForLevel(level.value());
    }
    if (r.mode == GameMode::Versus) {
        if (options.count("types")) {
            const Result<Seats> seats = ParseTypesOption(options["types"]);
            if (!seats.ok()) return Fail(seats.reason());
            r.game.seats = seats.value();
        }
        // The seats must be settled before the turns start. The view is handed over here too, so
        // that moves executed before the first given one are collected.
        StartVersusTurns(r.game, r.view, true);
    }
    return {};
}

}  // namespace

int RunReplay(const std::vector<std::string>& args) {
    Result<Options> parsed = ParseOptions(args, {"mode", "board", "moves", "level", "types"});
    if (!parsed.ok()) return ToolError("replay", parsed.reason());
    Options& options = parsed.value();
    // Checked before the lookups below, so that each of them finds a value that was really given.
    for (const char* required : {"mode", "board", "moves"})
        if (!options.count(required)) return ToolError("replay", std::string("--") + required + " is required");
    Replay r;
    const Result<GameMode> mode = ParseMode(options["mode"]);
    if (!mode.ok()) return ToolError("replay", mode.reason());
    r.mode = mode.value();
    const Result<Board> board = ParseBoardOption(options["board"]);
    if (!board.ok()) return ToolError("replay", board.reason());
    r.game.board = board.value();
    const Result<std::vector<Cell>> moves = ParseMoves(options["moves"]);
    if (!moves.ok()) return ToolError("replay", moves.reason());
    if (const Result<void> setUp = SetUp(r, options); !setUp.ok()) return ToolError("replay", setUp.reason());
    for (size_t i = 0; i < moves.value().size(); ++i) {
        const Result<void> played = r.Play(moves.value()[i], i);
        if (!played.ok()) return ToolError("replay", played.reason());
    }
    PrintJson(ReplayJson(r), false);
    return 0;
}

}  // namespace kobble::cli
