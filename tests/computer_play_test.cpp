// SPDX-License-Identifier: GPL-3.0-or-later
// Versus turns, the demos played through the rules, the hint and the replays of recorded moves.
#include <gtest/gtest.h>

#include <algorithm>

#include "PieceNames.h"
#include "computer/ComputerMove.h"
#include "computer/Demo.h"
#include "computer/Hint.h"
#include "computer/Replay.h"
#include "computer/Versus.h"
#include "rules/Deal.h"
#include "rules/Scoring.h"
#include "computer_test_support.h"
#include "rules_test_support.h"
#include "ui/CaptionColours.h"

namespace kobble {
namespace {

using test::BoardFromBottomRows;
using test::RecordGame;
using test::Recorded;
using test::RecordingView;

using test::SeatsOf;

// Plays games through the rules and checks the outcome: computer versus turns, scripted demos, the
// hint and the rebuilding of recorded games. RecordingView keeps the glides, frames and pauses so
// the tests can count them, while DemoRecorder turns each executed move into a MoveResult. RunDemo
// drives a script tick by tick and hands the demo tests a DemoRun. Most replay tests take a dealt
// board and a history from RecordGame, pass them to ReplayHistory and compare the returned
// positions with the game as played. A move made by hand needs SelectAt before ExecuteMove.
TEST(VersusTurns, AllComputerGamesPlayToTheEndAndNameAWinner) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 rng(seed);
        Game game;
        // The seat count runs through 2 to 4 and seat 1's type through 1 to 4. As 3 and 4 share no
        // factor, the twelve seeds meet each pairing of the two exactly once; seed 5, for example,
        // gives four seats with type 2 first.
        game.seats = SeatsOf(2 + seed % 3, {1 + int(seed % 4), 4, 2, 3});
        NewVersusGame(game, rng);
        RecordingView view;
        const VersusOutcome outcome = StartVersusTurns(game, view, false);
        EXPECT_TRUE(outcome.gameOver);
        EXPECT_TRUE(IsVersusGameOver(game));
        EXPECT_FALSE(outcome.winner.text.empty());
        // A remainder would mean that some computer move was cut short or drew extra frames.
        EXPECT_EQ(view.frames.size() % kComputerMoveFrames, 0u);
        EXPECT_EQ(view.seatsShown.back(), 0);  // the arrow once the game is over
        // Neutral pieces may stay below row 7 only when no seat colour was left.
        if (!IsBoardEmpty(game.board)) {
            // Pieces may remain only if the end-of-game emptying took place, and then rows 1 to 7
            // must be clear in all ten columns, leaving pieces in rows 8 to 10 at most.
            EXPECT_TRUE(outcome.rowsEmptied);
            for (int c = 1; c <= 10; ++c)
                for (int r = 1; r <= 7; ++r) EXPECT_EQ(game.board[c][r], Empty);
        }
    }
}

TEST(VersusTurns, ComputerSeatOneMovesBeforeTheFirstHumanClick) {
    std::mt19937 rng(8);
    Game game;
    game.seats = SeatsOf(4, {2, 0, 1, 3});
    NewVersusGame(game, rng);
    RecordingView view;
    // Seat 1 is a computer and seat 2 has type 0, a human, so the turns must stop after one move:
    // one glide, one move's worth of frames and seat 2 to move.
    const VersusOutcome outcome = StartVersusTurns(game, view, true);
    EXPECT_FALSE(outcome.gameOver);
    EXPECT_EQ(game.state.currentSeat, kSeat2);
    EXPECT_EQ(view.glides.size(), 1u);
    EXPECT_EQ(static_cast<int>(view.frames.size()), kComputerMoveFrames);
    EXPECT_EQ(view.pauses.front(), 1);
}

TEST(VersusTurns, NoSeatColourLeftEmptiesRowsOneToSeven) {
    Game game;
    // Columns 3 and 4 full of neutral Purple and Green; seats 1 and 2 each own one piece.
    std::vector<std::string> rows(9, "0034000000");
    rows.push_back("1234000000");
    game.board = test::BoardFromRows(rows);
    game.seats = SeatsOf(2, {0, 0, -1, -1});
    // The board is set by hand rather than dealt, so the number of occupied columns has to be set
    // to match it.
    game.state.columnCount = 4;
    game.state.currentSeat = kSeat1;
    NullMoveView view;
    SelectAt(game, {1, 10});
    VersusOutcome outcome = AfterVersusMove(game, ExecuteMove(game, {GameMode::Versus, kSeat1}, view), view, true);
    EXPECT_FALSE(outcome.gameOver);
    EXPECT_EQ(game.state.currentSeat, kSeat2);
    // The same cell now holds seat 2's piece: seat 1's move emptied column 1 and the columns
    // closed up to the left, bringing the 2 from column 2 to column 1.
    SelectAt(game, {1, 10});
    outcome = AfterVersusMove(game, ExecuteMove(game, {GameMode::Versus, kSeat2}, view), view, true);
    EXPECT_TRUE(outcome.gameOver);
    EXPECT_TRUE(outcome.rowsEmptied);
    EXPECT_TRUE(game.state.versusGameOver);
    // With the 1 and the 2 gone, neither seat has a colour on the board. The neutral columns have
    // moved to columns 1 and 2, and of their ten rows only 8, 9 and 10 are left.
    EXPECT_EQ(game.board, BoardFromBottomRows({"3400000000", "3400000000", "3400000000"}));
    EXPECT_EQ(outcome.winner.text, "The game ended in a tie!!");  // -175 each
}

// What one run of a demo script leaves behind. The two vectors run in parallel, so scoresAfter[i]
// is the score once moves[i] has been played; the tests index both with the same number.
struct DemoRun {
    std::vector<MoveResult> moves;
    std::vector<int> scoresAfter;
    bool everySelectionOnAPiece = true;
    Game game;
};

// Appends to a vector it does not own, so that vector must outlive the view. RunDemo keeps to this
// by declaring the run before the recorder that points into it.
struct DemoRecorder : MoveView {
    std::vector<MoveResult>* moves;
    explicit DemoRecorder(std::vector<MoveResult>* m) : moves(m) {}
    void MoveExecuted(const MoveRecord& move, int size, int columns) override {
        MoveResult r;
        r.move = move;
        r.size = size;
        r.columns = columns;
        moves->push_back(r);
    }
};

// Plays the whole script without a clock: every tick from 1 up to and including the end tick is
// asked for its actions, which are carried out in the order given. The state is reset and the
// board dealt first, because the script's cells only fit that deal.
DemoRun RunDemo(AttractItem item) {
    DemoRun run;
    NewDemoGame(run.game.state);
    DealDemoBoard(run.game.board, item);
    DemoRecorder view(&run.moves);
    for (int tick = 1; tick <= DemoEndTick(item); ++tick) {
        for (const DemoAction& action : DemoScript(item, tick)) {
            if (action.kind == DemoActionKind::Select) {
                // The cell is read before the action is played, while its piece is not yet marked
                // as selected. One miss turns the flag false for the rest of the run.
                const Piece v = PieceAt(run.game.board, action.cell);
                run.everySelectionOnAPiece = run.everySelectionOnAPiece && v.IsUnselectedPiece();
            }
            PlayDemoAction(run.game, item, action, view, true);
            // Taken after the action has been played, so the score already includes the move just
            // executed.
            if (action.kind == DemoActionKind::Execute) run.scoresAfter.push_back(run.game.state.score);
        }
    }
    return run;
}

TEST(Demos, GameplayDemoHasASingleAndClearsSixColumnsAtTheEnd) {
    const DemoRun run = RunDemo(AttractItem::GameplayDemo);
    EXPECT_TRUE(run.everySelectionOnAPiece);
    ASSERT_EQ(run.moves.size(), 14u);
    // Indexes count from zero, so this is the fifth move, the demo's only move required here to be
    // a Single.
    EXPECT_EQ(run.moves[4].size, 1);
    EXPECT_EQ(run.moves[13].columns, 6);
    EXPECT_TRUE(IsBoardEmpty(run.game.board));
    // Each move's score change is its value and its column bonus, once.
    int score = 0;
    for (size_t i = 0; i < run.moves.size(); ++i) {
        const MoveResult& m = run.moves[i];
        // A Single has size 1 and costs 100 instead of earning a combo value. The column bonus is
        // added in both cases, so a Single that empties a column still gets it.
        score += (m.size == 1 ? -100 : ComboValue(m.size)) + ColumnBonus(m.columns);
        EXPECT_EQ(run.scoresAfter[i], score) << "move " << i + 1;
    }
}

TEST(Demos, LevelDemoClearsWithItsNinthMoveAndDoubles) {
    const DemoRun run = RunDemo(AttractItem::LevelModeDemo);
    EXPECT_TRUE(run.everySelectionOnAPiece);
    ASSERT_EQ(run.moves.size(), 9u);
    EXPECT_TRUE(IsBoardEmpty(run.game.board));
    const MoveResult& last = run.moves[8];
    // The doubling covers the whole running score, the last move's own value and bonus included.
    // With 300 before the move and 50 earned by it, the result would be 700, not 650.
    EXPECT_EQ(run.scoresAfter[8], 2 * (run.scoresAfter[7] + ComboValue(last.size) + ColumnBonus(last.columns)));
    for (const MoveResult& m : run.moves) EXPECT_GT(m.size, 1);
}

TEST(Demos, VersusDemoLandsEverySelectionAndLeavesPieces) {
    const DemoRun run = RunDemo(AttractItem::VersusModeDemo);
    EXPECT_TRUE(run.everySelectionOnAPiece);
    EXPECT_EQ(run.moves.size(), 8u);
    EXPECT_FALSE(IsBoardEmpty(run.game.board));
    // Spot checks on the script itself, without playing it: tick 173 has exactly two actions, the
    // second placing seat 3's cursor, and the last action of tick 233 ends the demo.
    const std::vector<DemoAction> at173 = DemoScript(AttractItem::VersusModeDemo, 173);
    ASSERT_EQ(at173.size(), 2u);
    EXPECT_EQ(at173[1].kind, DemoActionKind::SetCursor);
    EXPECT_EQ(at173[1].seat, kSeat3);
    EXPECT_EQ(DemoScript(AttractItem::VersusModeDemo, 233).back().kind, DemoActionKind::End);
    EXPECT_EQ(DemoTitle(AttractItem::VersusModeDemo), "Versus Mode Demo");
}

TEST(Demos, CaptionsNameTheirColourAndTheScreenPaintsItAsTheDemosDid) {
    struct Case {
        AttractItem item;
        int tick;
        Colour colour;
        Rgb rgb;
    };
    // Each row gives a tick at which a caption comes on, the colour the script must name and the
    // screen colour that CaptionRgb must turn it into.
    const Case cases[] = {
        {AttractItem::GameplayDemo, 1, Colour::Green, {0, 255, 0}},
        {AttractItem::LevelModeDemo, 2, Colour::Orange, {255, 128, 0}},
        {AttractItem::VersusModeDemo, 77, Colour::Orange, {255, 128, 0}},
        {AttractItem::VersusModeDemo, 95, Colour::Blue, {0, 0, 255}},
        {AttractItem::VersusModeDemo, 113, Colour::Purple, {192, 0, 192}},
        {AttractItem::VersusModeDemo, 131, Colour::Green, {0, 255, 0}},
    };
    for (const Case& c : cases) {
        const std::vector<DemoAction> actions = DemoScript(c.item, c.tick);
        const auto on = std::find_if(actions.begin(), actions.end(),
                                     [](const DemoAction& a) { return a.kind == DemoActionKind::CaptionOn; });
        // Has to be an ASSERT, since the lines below dereference the iterator and a tick without a
        // caption would leave it at the end.
        ASSERT_NE(on, actions.end()) << static_cast<int>(c.item) << " at " << c.tick;
        EXPECT_EQ(on->colour, c.colour) << static_cast<int>(c.item) << " at " << c.tick;
        EXPECT_EQ(CaptionRgb(on->colour), c.rgb) << static_cast<int>(c.item) << " at " << c.tick;
    }
}

TEST(Hint, PointsAtTheOrangePairAndChangesNothing) {
    Game game;
    // The triple of 3s begins at column 1 and the pair of 1s at column 4. A hint that took the
    // larger group, or the first one in the row, would therefore point at column 1 and fail.
    game.board = BoardFromBottomRows({"3331100000"});
    SelectAt(game, {1, 10});
    RecordingView view;
    const Cell cell = ShowHint(game, view);
    EXPECT_EQ(cell, (Cell{4, 10}));
    EXPECT_EQ(view.glides, std::vector<std::string>{"4,10,hint"});
    // A selection was made at (1, 10) before the hint was asked for, and the view must be told
    // once to bring it back.
    EXPECT_EQ(view.selectionsRestored, 1);
    EXPECT_EQ(game.board, BoardFromBottomRows({"3331100000"}));
}

TEST(Replays, ReplayHistoryReachesThePlayedPosition) {
    for (unsigned seed : {3u, 4u, 5u}) {
        const Recorded r = RecordGame(seed);
        Game opened;
        opened.seats = SeatsOf(4, {1, 2, 3, 4});
        opened.board = r.initial;
        const Result<ReplayedHistory> result = ReplayHistory(opened, r.history);
        ASSERT_TRUE(result.ok()) << result.reason();
        // Passing the move count asks for the position one past the last move, which is the final
        // one.
        const Game& position = result.value().PositionBefore(r.history.moveCount);
        EXPECT_EQ(position.board, r.played.board);
        for (Seat s : AllSeats()) EXPECT_EQ(position.seats[s].score, r.played.seats[s].score);
        EXPECT_EQ(static_cast<int>(result.value().steps.size()), r.history.moveCount);
        EXPECT_EQ(result.value().NextSeat(), std::nullopt);  // the recorded game was played to its end
    }
}

// The position before any move of the history is the one the game stood at then, the seat whose turn
// it was to move; each step names that seat as its mover.
TEST(Replays, ReplayHistoryKeepsThePositionBeforeEachMove) {
    const Recorded r = RecordGame(6);
    Game dealt;
    dealt.seats = r.played.seats;
    dealt.board = r.initial;
    Game played = dealt;
    // The seats copied from the recorded game still carry their final scores. Only this side is
    // reset, so the comparison at move 0 also proves that ReplayHistory starts from zero whatever
    // scores it is handed.
    for (PlayerSlot& slot : played.seats.slots) slot.score = 0;
    NullMoveView silent;
    std::optional<Seat> seat = kSeat1;
    const Result<ReplayedHistory> result = ReplayHistory(dealt, r.history);
    ASSERT_TRUE(result.ok()) << result.reason();
    // The bound is inclusive because a history of n moves has n + 1 positions. The last pass
    // checks only the position and leaves before indexing a move or step that does not exist.
    for (int upTo = 0; upTo <= r.history.moveCount; ++upTo) {
        const Game& position = result.value().PositionBefore(upTo);
        EXPECT_EQ(position.board, played.board) << upTo;
        EXPECT_EQ(position.seats, played.seats) << upTo;
        EXPECT_EQ(position.state.currentSeat, seat) << upTo;
        if (upTo == r.history.moveCount) break;
        const MoveRecord& move = r.history.moves[upTo];
        EXPECT_EQ(result.value().steps[upTo].mover, seat) << upTo;
        EXPECT_EQ(result.value().steps[upTo].move, move) << upTo;
        SelectAt(played, move.cell);
        ExecuteMove(played, {GameMode::Email, *seat, 0, true}, silent);
        // The next seat is worked out from the board after the move, since a move can take a
        // seat's last piece and change whose turn follows.
        seat = NextSeat(played.board, played.seats, *seat);
    }
}

TEST(Replays, RefuseMovesOffTheBoardOrOnEmptyCells) {
    // The first three cells lie off the board, by column 11, by both coordinates and by column 0.
    // The other two are on it but empty: move 0 takes the 1 and leaves 2, 3 and 4 in columns 1 to
    // 3 of the bottom row.
    const MoveRecord badMoves[] = {{{11, 3}, Seat(2)}, {{-4, 200}, Seat(2)}, {{0, 10}, Seat(2)}, {{5, 10}, Seat(2)}, {{2, 1}, Seat(2)}};
    for (const MoveRecord& bad : badMoves) {
        MoveHistory history;
        history.moves[0] = {{1, 10}, Seat(1)};
        history.moves[1] = bad;
        history.moveCount = 2;
        history.lastMoveIndex = {0, 1, -1, -1};
        history.seatToMove = 2;
        Game opened;
        opened.seats = SeatsOf(2, {0, 0, -1, -1});
        opened.board = BoardFromBottomRows({"1234000000"});
        const Result<ReplayedHistory> result = ReplayHistory(opened, history);
        ASSERT_FALSE(result.ok()) << bad.cell.column << "," << bad.cell.row;
        // Searching backwards from position 0 can only match at the start, so this tests a prefix.
        // Moves are numbered from zero, and the bad one is the second.
        EXPECT_EQ(result.reason().rfind("move 1 ", 0), 0u) << result.reason();
    }
}

// Each move is checked as it is played: by the seat whose turn it was, and not once the game is over.
TEST(Replays, RefuseMovesOutOfTurnOrAfterTheEnd) {
    const struct {
        const char* what;
        std::vector<std::string> rows;
        std::vector<MoveRecord> moves;
        std::string reason;
    } cases[] = {
        {"seat 2 moving first", {"1234000000"}, {{{1, 10}, Seat(2)}}, "move 0 is not by the seat whose turn it was"},
        {"seat 1 moving twice", {"1234000000"}, {{{1, 10}, Seat(1)}, {{1, 10}, Seat(1)}},
         "move 1 is not by the seat whose turn it was"},
        {"a move after the last piece", {"1100000000"}, {{{1, 10}, Seat(1)}, {{1, 10}, Seat(2)}},
         "move 1 comes after the game is over"},
        {"a move once no seat has a colour", {"1133000000"}, {{{1, 10}, Seat(1)}, {{1, 10}, Seat(2)}},
         "move 1 comes after the game is over"},
    };
    // Seats 1 and 2 own colours 1 and 2. In the last case, taking the pair of 1s leaves only 3s,
    // so the game is over with pieces still standing; in the case before it the board is simply
    // empty.
    for (const auto& c : cases) {
        MoveHistory history;
        for (const MoveRecord& move : c.moves) RecordMove(history, move);
        Game dealt;
        dealt.seats = SeatsOf(2, {0, 0, -1, -1});
        dealt.board = BoardFromBottomRows(c.rows);
        const Result<ReplayedHistory> result = ReplayHistory(dealt, history);
        ASSERT_FALSE(result.ok()) << c.what;
        EXPECT_EQ(result.reason(), c.reason) << c.what;
    }
}

TEST(Replays, ReplayStopsAtTheEndOfTheRecordedHistory) {
    Recorded r = RecordGame(7);
    // The last-move indexes are set to disagree with the shortened count. Three steps must still
    // come back, so the move count alone decides how far the replay goes, and later entries in the
    // array are ignored.
    r.history.lastMoveIndex = {{99, 99, 99, 99}};
    r.history.moveCount = 3;
    Game opened;
    opened.seats = r.played.seats;
    opened.board = r.initial;
    const Result<ReplayedHistory> result = ReplayHistory(opened, r.history);
    ASSERT_TRUE(result.ok()) << result.reason();
    EXPECT_EQ(result.value().steps.size(), 3u);
    EXPECT_TRUE(result.value().NextSeat().has_value());
    // A count past the hundred entries is no history.
    r.history.moveCount = kMaxRecordedMoves + 5;
    EXPECT_FALSE(ReplayHistory(opened, r.history).ok());
}

// A step shown plays the move with the 44-frame animation and ends at the step's own position.
TEST(Replays, ShownStepAnimatesFortyFourFramesAndEndsAtTheCheckedPosition) {
    const Recorded r = RecordGame(9);
    Game opened;
    opened.seats = r.played.seats;
    opened.board = r.initial;
    const Result<ReplayedHistory> result = ReplayHistory(opened, r.history);
    ASSERT_TRUE(result.ok()) << result.reason();
    // One game is carried through all the steps, so each step has to begin exactly where the one
    // before it ended. The view is new for every step, which makes the frame and glide counts
    // belong to that step alone.
    Game shown = result.value().PositionBefore(0);
    for (const ReplayStep& step : result.value().steps) {
        RecordingView view;
        ShowReplayStep(shown, step, view, false);
        EXPECT_EQ(static_cast<int>(view.frames.size()), kShownMoveFrames) << step.index;
        EXPECT_EQ(view.glides.size(), 1u) << step.index;
        EXPECT_EQ(shown.board, step.after.board) << step.index;
        EXPECT_EQ(shown.seats, step.after.seats) << step.index;
        EXPECT_EQ(shown.state.currentSeat, step.after.state.currentSeat) << step.index;
    }
}

}  // namespace
}  // namespace kobble
