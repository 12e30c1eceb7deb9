// SPDX-License-Identifier: GPL-3.0-or-later
// The move sequence's requests to the view, the combo sounds, and the human's two clicks.
#include <gtest/gtest.h>

#include "PieceNames.h"
#include "rules/Levels.h"
#include "rules/Move.h"
#include "rules/TakeBacks.h"
#include "rules_test_support.h"

namespace kobble {
namespace {

using test::BoardFromBottomRows;
using test::RecordingView;

// A full board with one Orange Combo of `size` pieces filling columns from column 1 upward.
Game GameWithComboOf(int size) {
    // Row r is Blue when even and Purple when odd, and the Orange pieces are laid over that, so no
    // background piece can join the combo. Index i goes to column i / kPlaySize + 1, counted from
    // the bottom row upward: with size 12, column 1 is filled whole and column 2 holds Orange in
    // rows 10 and 9.
    Game game;
    for (int c = 1; c <= kPlaySize; ++c)
        for (int r = 1; r <= kPlaySize; ++r) game.board[c][r] = (r % 2 == 0) ? Blue : Purple;
    for (int i = 0; i < size; ++i) game.board[i / kPlaySize + 1][kPlaySize - i % kPlaySize] = Orange;
    // The count must agree with the columns that hold pieces, since closing emptied columns goes
    // by it.
    game.state.columnCount = 10;
    return game;
}

// The pause shrinks by 1 ms for each full ten pieces, from 5 below ten to 0 at fifty. At the fast
// speed it is 1 up to 49 pieces and 0 at fifty. The frame count comes from the context and leaves
// the pause alone: sizes 10 and 19 use different counts and both pause 4.
TEST(MoveSequence, FramesAndPausesAtBothSpeeds) {
    struct Case { int size; int frames; bool fast; int pause; };
    const Case cases[] = {{1, kShownMoveFrames, false, 5},   {9, kShownMoveFrames, false, 5},
                          {10, kShownMoveFrames, false, 4},  {19, kComputerMoveFrames, false, 4},
                          {20, kShownMoveFrames, false, 3},  {30, kShownMoveFrames, false, 2},
                          {40, kShownMoveFrames, false, 1},  {49, kShownMoveFrames, false, 1},
                          {50, kShownMoveFrames, false, 0},  {1, kShownMoveFrames, true, 1},
                          {49, kComputerMoveFrames, true, 1}, {50, kComputerMoveFrames, true, 0}};
    for (const Case& c : cases) {
        // The move takes pieces off the board, so each case needs a freshly built game.
        Game game = GameWithComboOf(c.size);
        // Piece 0 of the combo is placed at column 1, row 10, so this cell belongs to the combo at
        // whatever size the case asks for.
        SelectAt(game, {1, 10});
        // This checks the fixture itself: a wrong combo size would make the pauses below
        // meaningless.
        ASSERT_EQ(game.state.selectedComboSize, c.size);
        RecordingView view;
        const MoveResult result = ExecuteMove(game, {GameMode::Practice, kSeat1, c.frames, c.fast}, view);
        EXPECT_EQ(result.size, c.size);
        // Fatal on purpose, because front() and back() on an empty vector are undefined.
        ASSERT_EQ(static_cast<int>(view.frames.size()), c.frames);
        EXPECT_EQ(view.frames.front(), 0);
        EXPECT_EQ(view.frames.back(), c.frames - 1);
        // Parentheses select the count-and-value constructor: a pause of 5 gives one entry of 5
        // per frame. For a pause of 0 the vector is empty, so the move must not call Pause at all,
        // not even with 0.
        const std::vector<int> expected(c.pause > 0 ? c.frames : 0, c.pause);
        EXPECT_EQ(view.pauses, expected) << "size " << c.size << " fast " << c.fast;
        EXPECT_EQ(view.sounds.size(), 1u);
        // The frames draw the removal; the whole board is drawn once per move, not once per frame.
        EXPECT_EQ(view.boardDraws, 1);
    }
}

// The size picks the number and the mover's own colour picks a or b. The rows sit on the edges of
// the steps: 1, 2 to 3, 4 to 6, 7 to 9, 10 to 13, 14 to 19, and 20 upward. In a level the own flag
// has no effect: size 3 with own false still gives 2a, and a size that reaches the goal jumps to
// 7a, so 10 against a goal of 10 does while 9 stays at 4a.
TEST(MoveSequence, ComboSounds) {
    struct Case { int size; bool own; bool level; int goal; SoundEffect sound; };
    const Case cases[] = {
        {1, true, false, 0, SoundEffect::Combo1a},  {2, false, false, 0, SoundEffect::Combo2b},
        {3, true, false, 0, SoundEffect::Combo2a},  {4, false, false, 0, SoundEffect::Combo3b},
        {6, true, false, 0, SoundEffect::Combo3a},  {7, true, false, 0, SoundEffect::Combo4a},
        {9, false, false, 0, SoundEffect::Combo4b}, {10, true, false, 0, SoundEffect::Combo5a},
        {13, true, false, 0, SoundEffect::Combo5a}, {14, false, false, 0, SoundEffect::Combo6b},
        {19, true, false, 0, SoundEffect::Combo6a}, {20, false, false, 0, SoundEffect::Combo7b},
        {99, true, false, 0, SoundEffect::Combo7a}, {3, false, true, 10, SoundEffect::Combo2a},
        {10, false, true, 10, SoundEffect::Combo7a}, {9, true, true, 10, SoundEffect::Combo4a},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ComboSound(c.size, c.own, c.level, c.goal), c.sound) << c.size;
}

TEST(MoveSequence, SoundVariantFollowsTheMoversColourInVersus) {
    for (Seat seat : {kSeat1, kSeat2}) {
        Game game = GameWithComboOf(3);
        SelectAt(game, {1, 10});
        RecordingView view;
        ExecuteMove(game, {GameMode::Versus, seat, kComputerMoveFrames, false}, view);
        // The same Orange combo of three is played by both seats; Orange is seat 1's colour, so
        // seat 2 gets the b variant.
        EXPECT_EQ(view.sounds.at(0), seat == kSeat1 ? SoundEffect::Combo2a : SoundEffect::Combo2b);
        EXPECT_EQ(game.state.lastComboColor, Colour::Orange);
    }
    // Ten pieces would give Combo5a outside a level, so Combo7a below can only come from the goal.
    Game level = GameWithComboOf(10);
    // The goals must be in the state before the move runs, because the sound is chosen during it.
    level.state.goals = GoalsForLevel(1);
    SelectAt(level, {1, 10});
    RecordingView view;
    ExecuteMove(level, {GameMode::Level, kSeat1, kShownMoveFrames, false}, view);
    EXPECT_EQ(view.sounds.at(0), SoundEffect::Combo7a);  // reaches level 1's Largest Combo goal of 10
}

TEST(MoveSequence, TheViewChangesNothing) {
    Game drawn = GameWithComboOf(12);
    // Copied before either selection, so both games start equal and go through the same two calls;
    // only the view differs.
    Game silent = drawn;
    RecordingView recorder;
    NullMoveView null;
    SelectAt(drawn, {1, 10});
    SelectAt(silent, {1, 10});
    ExecuteMove(drawn, {GameMode::Level, kSeat1, kShownMoveFrames, false}, recorder);
    ExecuteMove(silent, {GameMode::Level, kSeat1, kShownMoveFrames, false}, null);
    // Twelve pieces empty column 1 and take two from column 2, so the comparison covers a closed
    // column as well as fallen pieces.
    EXPECT_EQ(drawn.board, silent.board);
    EXPECT_EQ(drawn.state, silent.state);
}

TEST(HumanClicks, SelectMoveClearAndExecute) {
    Game game;
    // Three 1s form an L at (1,9), (1,10) and (2,10), and a lone 2 stands at (2,9).
    game.board = BoardFromBottomRows({"1200000000", "1100000000"});
    game.state.columnCount = 2;
    RecordingView view;
    const MoveContext practice{};

    EXPECT_EQ(HandleBoardClick(game, practice, view, {1, 10}).kind, ClickResult::Selected);
    EXPECT_EQ(game.state.selectedComboSize, 3);
    // Another piece only moves the selection.
    EXPECT_EQ(HandleBoardClick(game, practice, view, {2, 9}).kind, ClickResult::Selected);
    EXPECT_EQ(game.state.selectedComboSize, 1);
    // The old selection is handed back to the view once, when the new one replaces it.
    EXPECT_EQ(view.selectionsRestored, 1);
    // Empty cell and off the board clear it.
    EXPECT_EQ(HandleBoardClick(game, practice, view, {5, 5}).kind, ClickResult::Cleared);
    EXPECT_EQ(game.state.selectedComboSize, 0);
    // The selection lives in two places, the stored size and the marked pieces on the board, and
    // clearing has to reset both.
    EXPECT_EQ(FindSelectedPiece(game.board), Empty);
    // Column 15 lies beyond the ten columns, and nothing is selected by now; the answer is still
    // Cleared.
    EXPECT_EQ(HandleBoardClick(game, practice, view, {15, 1}).kind, ClickResult::Cleared);
    // Same piece twice: select, then execute the stored selection even from another cell of it.
    HandleBoardClick(game, practice, view, {1, 9});
    const ClickResult done = HandleBoardClick(game, practice, view, {2, 10});
    ASSERT_EQ(done.kind, ClickResult::Executed);
    // The record keeps the cell that made the selection, (1,9), not the second click at (2,10).
    EXPECT_EQ(done.executed.move, (MoveRecord{{1, 9}, Seat(1)}));
    EXPECT_EQ(done.executed.size, 3);
    EXPECT_EQ(done.executed.columns, 1);
    // The triple is worth 20 and the one emptied column adds 25. The 2 then drops to row 10 and
    // its column closes to the left, which is why the next clicks go to (1,10).
    EXPECT_EQ(game.state.score, 20 + 25);
    // The Single left: executing it clears the board; clicks are then ignored.
    HandleBoardClick(game, practice, view, {1, 10});
    EXPECT_TRUE(HandleBoardClick(game, practice, view, {1, 10}).executed.boardCleared);
    EXPECT_EQ(HandleBoardClick(game, practice, view, {1, 10}).kind, ClickResult::Ignored);
}

// Moves taken back are played again from the deal: each position comes back exactly as it stood
// between moves, a move played after a take-back forgets the moves taken back, and the ends say so.
TEST(TakeBacks, PositionsComeBackExactlyAndANewMoveForgetsTheOnesTakenBack) {
    const MoveContext practice{GameMode::Practice, kSeat1, kShownMoveFrames, false};
    Game game;
    game.board = BoardFromBottomRows({"1122334411", "2233441122", "3344112233"});
    game.state.columnCount = 10;
    // Must be called before the first move, since this position is the one the moves are replayed
    // from.
    TakeBacks takeBacks = StartTakeBacks(game);
    NullMoveView silent;
    // Index k holds the position after k moves, with the deal at 0.
    std::vector<Game> positions{Settled(game)};
    for (const MoveRecord move : {MoveRecord{{1, 10}, Seat(1)}, MoveRecord{{3, 10}, Seat(1)}, MoveRecord{{1, 9}, Seat(1)}}) {
        SelectAt(game, move.cell);
        const MoveResult result = ExecuteMove(game, practice, silent);
        // A move that took nothing would put the remembered moves and the positions out of step.
        ASSERT_GT(result.size, 0);
        RememberMove(takeBacks, result.move);
        positions.push_back(Settled(game));
    }
    EXPECT_FALSE(RedoMove(takeBacks, game, practice)) << "nothing taken back yet";
    // A refused redo does not count as using take-backs; only the undo below sets the flag.
    EXPECT_FALSE(takeBacks.used);
    // Three moves were played, so the first undo lands on positions[2] and the third on
    // positions[0].
    for (int k = 2; k >= 0; --k) {
        ASSERT_TRUE(UndoMove(takeBacks, game, practice));
        EXPECT_EQ(game.board, positions[k].board) << k;
        EXPECT_EQ(game.state, positions[k].state) << k;
    }
    EXPECT_TRUE(takeBacks.used);
    EXPECT_FALSE(UndoMove(takeBacks, game, practice)) << "back at the deal";
    // The refused undo leaves the state at the deal.
    EXPECT_EQ(game.state, positions[0].state);
    ASSERT_TRUE(RedoMove(takeBacks, game, practice));
    EXPECT_EQ(game.board, positions[1].board);
    EXPECT_EQ(game.state, positions[1].state);
    // Another move instead of the second: the two taken back are gone.
    SelectAt(game, {10, 10});
    // Remembering a move while two are taken back drops both, so the list is now the first move
    // followed by this one.
    RememberMove(takeBacks, ExecuteMove(game, practice, silent).move);
    const Game after = Settled(game);
    EXPECT_FALSE(RedoMove(takeBacks, game, practice));
    // One undo returns to the position after the first move, and the redo then plays the new move
    // rather than the old second one.
    ASSERT_TRUE(UndoMove(takeBacks, game, practice));
    EXPECT_EQ(game.board, positions[1].board);
    ASSERT_TRUE(RedoMove(takeBacks, game, practice));
    EXPECT_EQ(game.board, after.board);
    EXPECT_EQ(game.state, after.state);
}

}  // namespace
}  // namespace kobble
