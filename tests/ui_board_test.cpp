// SPDX-License-Identifier: GPL-3.0-or-later
// Board drawing: erasing with gutters, spin frame numbering, dealing, selection and removal pacing,
// and the play-again prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "PieceNames.h"
#include "app/core/Animations.h"
#include "app/core/GameFlow.h"
#include "app/core/ScreenMoveView.h"
#include "computer/ComputerMove.h"
#include "rules/Move.h"
#include "ui/Catalogue.h"
#include "ui/GameScreens.h"
#include "ui/Screen.h"
#include "GameScreenFixture.h"
#include "ui_test_support.h"

namespace kobble {
namespace {

using testing::AllBlack;
using testing::AnyLit;
using testing::BoardFromRows;
using testing::CellArea;
using testing::FirstDifference;

// Orange (1) Combo of five along the bottom row, columns 1..5; nothing else joins it.
Board FiveComboBoard() {
    // The strings are rows 1 to 10 from the top. Apart from the five 1s no two equal pieces touch,
    // so the five is the one group larger than a single piece.
    return BoardFromRows({"0000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
                          "0000000000", "0000000000", "2342342342", "1111123423"});
}

class BoardDrawingTest : public testing::GameScreenTest {
protected:
    // A white canvas makes erasing visible: on one that is black already, the AllBlack checks
    // would pass without any drawing.
    void PaintWhite() { Screen().FillRect({0, 0, ClientWidth, ClientHeight}, {255, 255, 255}); }
    // What the view recorded, shown on the screen by the event loop.
    void Show(ScreenMoveView& view) { RunToEnd(view.Show()); }
};

// ---- erasing ----

struct EraseCase {
    // Board columns are 1 to 10, but the cases also use 0 and 11 to 15, which lie on the same
    // 34-pixel grid left and right of the board.
    int column;
    int row;
    Rect blackened;  // exactly this area turns black
};

TEST_F(BoardDrawingTest, EraseCellWithGuttersCoversItsGridSquareAndTheMarginsAtRowsOneAndTen) {
    // Column c begins at x = 34 * c - 32 and row r at y = 34 * r - 32. Cell 3,5 thus begins at
    // 70,138 and reaches 34 pixels each way: 32 of picture and 2 of gutter. right and bottom are
    // exclusive. Row 1 is expected to end at 38, two pixels past the start of row 2 at 36.
    const EraseCase cases[] = {
        {3, 5, {70, 138, 104, 172}},     // inside the board: picture and the gutters right and below
        {4, 1, {104, 0, 138, 38}},       // row 1 also takes the 2-pixel margin above the board
        {6, 10, {172, 308, 206, 344}},   // row 10 reaches 36 pixels down, into the margin below
        {0, 4, {0, 104, 2, 138}},        // column 0 lies left of the window: only its gutter shows
        {11, 6, {342, 172, 376, 206}},   // the column right of the board
        {15, 9, {478, 274, 512, 308}},   // a panel cell
    };
    // The canvas is painted anew for each case, so black left by the case before can neither
    // satisfy the AllBlack check nor spoil the probes around the edge.
    for (const EraseCase& c : cases) {
        PaintWhite();
        EraseCell(Screen(), {c.column, c.row}, true);
        const Rect& b = c.blackened;
        const Rect visible{std::max(b.left, 0), std::max(b.top, 0), b.right, b.bottom};
        EXPECT_TRUE(AllBlack(Screen(), visible)) << c.column << "," << c.row;
        // One pixel beyond each edge stays as it was.
        for (Point p : {Point{b.right, b.top}, Point{b.left, b.bottom}, Point{b.left - 1, b.top}, Point{b.left, b.top - 1}}) {
            // Row 1 has no pixel above its area and column 0 none to the left, so those probes
            // fall outside the window and are skipped.
            if (p.x < 0 || p.y < 0) continue;
            EXPECT_EQ(Screen().LogicalPixel(p.x, p.y), (Rgb{255, 255, 255})) << c.column << "," << c.row << " at " << p.x
                                                                              << "," << p.y;
        }
    }
}

TEST_F(BoardDrawingTest, EraseCellWithoutGuttersLeavesTheGutters) {
    PaintWhite();
    EraseCell(Screen(), {3, 5}, false);
    EXPECT_TRUE(AllBlack(Screen(), CellArea(3, 5)));
    // Cell 3,5 has its picture at 70..101 by 138..169. x = 102 is the first pixel of the gutter to
    // its right, and in the next check y = 170 is the first of the gutter below.
    EXPECT_EQ(Screen().LogicalPixel(102, 140), (Rgb{255, 255, 255}));
    EXPECT_EQ(Screen().LogicalPixel(75, 170), (Rgb{255, 255, 255}));
}

TEST_F(BoardDrawingTest, EraseBoardBlackensEverythingLeftOfThePanelAndAboveTheBottomMargin) {
    PaintWhite();
    EraseBoard(Screen());
    // 376 is the right edge of column 11 (342 + 34) and 344 the end of row 10 with its margin (308
    // + 36). Both are exclusive, so the pixels at x = 376 and y = 344 have to stay white.
    EXPECT_TRUE(AllBlack(Screen(), {0, 0, 376, 344}));
    EXPECT_EQ(Screen().LogicalPixel(376, 100), (Rgb{255, 255, 255}));
    EXPECT_EQ(Screen().LogicalPixel(100, 344), (Rgb{255, 255, 255}));
}

// ---- spin frames ----

TEST(SpinFrameIcons, EachColourAndWhiteHasFiftyTwoDistinctFramesAndNothingOutsideThem) {
    // A set drops duplicates: if two frames or two colours shared a picture, its size would fall
    // below 5 * 52 = 260.
    std::set<PictureId> ids;
    for (Piece piece : {Orange, Blue, Purple, Green, Orange.Selected()})
        for (int frame = 1; frame <= LastSpinFrame; ++frame) {
            const std::optional<PictureId> id = SpinFrameIcon(piece, frame);
            ASSERT_TRUE(id) << piece.Code() << "/" << frame;
            ids.insert(*id);
        }
    EXPECT_EQ(ids.size(), 5u * LastSpinFrame);
    EXPECT_EQ(SpinFrameIcon(Orange, 1), Pictures::SpinFrames[0][0]);
    EXPECT_EQ(SpinFrameIcon(Green, 52), Pictures::SpinFrames[3][51]);
    // A selected piece loses its colour: the white frames are one set, whichever piece was
    // selected.
    for (Piece piece : {Orange, Blue, Purple, Green})
        EXPECT_EQ(SpinFrameIcon(piece.Selected(), 7), SpinFrameIcon(Orange.Selected(), 7)) << piece.Code();
    const std::pair<Piece, int> outside[] = {{Empty, 1}, {Orange, 0}, {Orange, 53}, {Purple, -1}};
    for (auto [piece, frame] : outside) EXPECT_EQ(SpinFrameIcon(piece, frame), std::nullopt) << piece.Code() << "/" << frame;
}

TEST_F(BoardDrawingTest, SpinFrameNumberingsOfTheBoardAndOfFreePositionsDifferByOne) {
    // On the board the full piece is Grow 42, and Grow 43 leaves the cell black. At a free
    // position Grow 43 still draws, and what it draws is picture frame 1. Callers that step
    // through frames must therefore end at the number that suits the function they use.
    const Rect cell = CellArea(2, 2);
    DrawSpinFrame(Screen(), {2, 2}, Blue, 43, SpinDirection::Grow);
    EXPECT_TRUE(AllBlack(Screen(), cell)) << "Grow 43 on the board is past the full piece";
    DrawSpinFrame(Screen(), {2, 2}, Blue, 42, SpinDirection::Grow);
    EXPECT_TRUE(AnyLit(Screen(), cell)) << "Grow 42 on the board is the full piece";
    DrawSpinFrame(Screen(), {2, 2}, Blue, 0, SpinDirection::Shrink);
    EXPECT_TRUE(AllBlack(Screen(), cell)) << "Shrink 0 only erases";

    DrawSpinFrameAt(Screen(), {400, 200}, Blue, 43, SpinDirection::Grow);
    reference->DrawIcon(*SpinFrameIcon(Blue, 1), 400, 200);
    EXPECT_EQ(FirstDifference(Screen(), *reference, {400, 200, 432, 232}), "") << "Grow 43 at a position: frame 1";
    DrawSpinFrameAt(Screen(), {400, 200}, Blue, 0, SpinDirection::Shrink);
    EXPECT_TRUE(AllBlack(Screen(), {400, 200, 432, 232}));
}

TEST_F(BoardDrawingTest, FrameColourZeroDrawsNothingAndSelectedValuesDrawWhite) {
    DrawSpinFrame(Screen(), {1, 1}, Empty, 42, SpinDirection::Grow);
    EXPECT_TRUE(AllBlack(Screen(), CellArea(1, 1)));
    for (Piece piece : {Orange, Blue, Purple, Green}) {
        DrawSpinFrame(Screen(), {1, 1}, piece.Selected(), 1, SpinDirection::Shrink);
        // The reference still holds the picture of the pass before, so its cell is blackened
        // first; otherwise soft edges drawn twice would no longer match. Cell 1,1 begins at 2,2.
        reference->FillRect(CellArea(1, 1), {0, 0, 0});
        reference->DrawIcon(*SpinFrameIcon(Orange.Selected(), 1), 2, 2);
        EXPECT_EQ(FirstDifference(Screen(), *reference, CellArea(1, 1)), "") << piece.Code();
    }
}

TEST_F(BoardDrawingTest, InAVersusGameEveryRemovalFrameSetsTheSeatCursorAgain) {
    const CursorId seatThree = Cursors::Seats[2];
    app->currentCursor = seatThree;
    Board board = FiveComboBoard();
    board[1][10] = board[1][10].Selected();
    // The view is given Versus mode from the start, yet the first frame must leave the cursor
    // alone: app->screen decides, not the mode passed here.
    ScreenMoveView view(*app, app->practice.game, GameMode::Versus);
    view.DrawRemovalFrame(board, Orange.Selected(), 5);
    Show(view);
    EXPECT_TRUE(platform->cursors.empty()) << "outside Versus the cursor is left alone";
    app->screen = ScreenState::VersusGame;
    view.DrawRemovalFrame(board, Orange.Selected(), 5);
    // Two different frames are recorded and then played together. One cursor entry for each is
    // expected, although the cursor is the same both times.
    view.DrawRemovalFrame(board, Orange.Selected(), 6);
    Show(view);
    EXPECT_EQ(platform->cursors, (std::vector<CursorId>{seatThree, seatThree}));
}

// ---- whole board ----

TEST_F(BoardDrawingTest, AnEmptyBoardLeavesAHundredBlackCellsWithOrWithoutTheFillAnimation) {
    for (bool fill : {false, true}) {
        // White first, so that the black cells must come from ShowBoard itself when there is no
        // fill animation.
        Screen().FillRect({0, 0, 340, 340}, {255, 255, 255});
        // Dealing erases the board first: the animation leaves Empty cells of its diagonal alone.
        if (fill) EraseBoard(Screen());
        app->practice.game.board = Board{};
        app->practice.fillIntroPending = fill;
        ShowBoard(*app, app->practice);
        for (int row = 1; row <= 10; ++row)
            for (int column = 1; column <= 10; ++column)
                EXPECT_TRUE(AllBlack(Screen(), CellArea(column, row))) << column << "," << row << " fill " << fill;
        EXPECT_FALSE(app->practice.fillIntroPending);
    }
}

TEST_F(BoardDrawingTest, StillPiecesMatchTheirPictures) {
    app->practice.game.board = FiveComboBoard();
    // One still piece is selected, so the row covers the white picture as well as the coloured
    // ones.
    app->practice.game.board[7][10] = app->practice.game.board[7][10].Selected();
    DrawBoard(Screen(), app->practice.game.board);
    for (int column = 1; column <= 10; ++column) {
        const Piece value = app->practice.game.board[column][10];
        reference->DrawIcon(*PieceIcon(value), 34 * column - 32, 308);
    }
    EXPECT_EQ(FirstDifference(Screen(), *reference, {0, 308, 340, 340}), "");
}

TEST_F(BoardDrawingTest, TheFillAnimationGrowsOneDiagonalWithoutPausingAndEndsWithEveryPieceShown) {
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) app->practice.game.board[c][r] = DigitPiece(1 + (c + r) % 4);
    // ShowBoard will draw from app->random, so a copy taken beforehand foretells its choice: an
    // even number means the main diagonal. The copy has then advanced by one number, which is why
    // comparing the two generators afterwards proves that exactly one was used.
    std::mt19937 copy = app->random;
    const bool mainDiagonal = copy() % 2 == 0;
    app->practice.fillIntroPending = true;
    const int presentsBefore = platform->presents;
    ShowBoard(*app, app->practice);
    EXPECT_FALSE(app->practice.fillIntroPending);
    EXPECT_TRUE(platform->waits.empty());
    EXPECT_EQ(platform->presents - presentsBefore, 52) << "every step reaches the window";
    EXPECT_EQ(app->random, copy) << "one random number chooses the diagonal";
    for (int c = 1; c <= 10; ++c) {
        for (int r = 1; r <= 10; ++r) {
            // The other diagonal runs from the bottom left to the top right: column 1 with row 10,
            // column 2 with row 9, up to column 10 with row 1.
            const bool diagonal = mainDiagonal ? c == r : c == 11 - r;
            const Piece value = app->practice.game.board[c][r];
            const Rect cell = CellArea(c, r);
            if (diagonal) {
                // Growing frames are not erased between steps: the full frame ends on top.
                reference->DrawIcon(*SpinFrameIcon(value, 1), cell.left, cell.top);
                // Only the centre pixel is compared on the diagonal, because what the earlier
                // growing frames drew may still show around the last one. The other cells are
                // drawn once and are compared whole.
                EXPECT_EQ(Screen().LogicalPixel(cell.left + 16, cell.top + 16),
                          reference->LogicalPixel(cell.left + 16, cell.top + 16)) << c << "," << r;
            } else {
                reference->DrawIcon(*PieceIcon(value), cell.left, cell.top);
                EXPECT_EQ(FirstDifference(Screen(), *reference, cell), "") << c << "," << r;
            }
        }
    }
}

TEST_F(BoardDrawingTest, TheMovesViewDrawsStillPiecesAndLeavesAPendingDealIntroAlone) {
    app->practice.game.board = FiveComboBoard();
    app->practice.fillIntroPending = true;
    const Game before = app->practice.game;
    const int presentsBefore = platform->presents;
    ScreenMoveView view(*app, app->practice.game, GameMode::Practice);
    // This records the drawing and Show then plays it onto the canvas. Unlike ShowBoard, it must
    // not look at fillIntroPending, so that the intro is still there for the later ShowBoard that
    // deals the board.
    view.DrawBoard(app->practice.game.board);
    Show(view);
    EXPECT_EQ(app->practice.game.state, before.state) << "a view changes nothing of the game";
    EXPECT_TRUE(app->practice.fillIntroPending) << "nor the intro its deal owes";
    EXPECT_EQ(platform->presents, presentsBefore) << "no intro played";
    DrawBoard(*reference, app->practice.game.board);
    EXPECT_EQ(FirstDifference(Screen(), *reference, {0, 0, 340, 340}), "");
}

// ---- selection and removal pacing ----

struct PauseCase {
    int size;
    bool fast;
    int pause;
};

TEST(SelectionPause, FollowsTheComboSizeAndTheSpeedOption) {
    // The sizes sit on the edges of the steps: 9 and 10 part 5 ms from 4, 19 and 20 part 4 from 3,
    // and 30 and 31 part 2 from 1. The fast option gives 1 ms even for a Combo of 5, which would
    // otherwise take 5.
    const PauseCase cases[] = {{0, false, 5}, {1, false, 5},  {9, false, 5}, {10, false, 4}, {19, false, 4},
                               {20, false, 3}, {30, false, 2}, {31, false, 1}, {60, false, 1}, {5, true, 1}};
    for (const PauseCase& c : cases) EXPECT_EQ(SelectionPauseMs(c.size, c.fast), c.pause) << c.size << " " << c.fast;
}

TEST_F(BoardDrawingTest, SelectionGrowsInFortyThreeStepsWithItsPauseAfterEach) {
    app->practice.game.board = FiveComboBoard();
    SelectAt(app->practice.game, {1, 10});
    DrawBoard(Screen(), app->practice.game.board);
    // The animation gets its own copy of the game, made after SelectAt so that it holds the
    // selection. Five pieces are fewer than 10, hence the pause of 5 ms after each of the 43
    // steps.
    RunToEnd(AnimateSelection(*app, std::make_shared<Game>(app->practice.game), Orange.Selected(), SelectionDirection::Select));
    EXPECT_EQ(platform->waits, std::vector<int>(43, 5));
    // The reference serves as a palette here: a white spiral at x = 0 and a still blue piece at x
    // = 40, whose centres are at 16 and 56. The loop compares the centre of each board cell with
    // one of the two.
    reference->DrawIcon(*SpinFrameIcon(Orange.Selected(), 1), 0, 0);
    reference->DrawIcon(*PieceIcon(Blue), 40, 0);
    for (int column = 1; column <= 6; ++column) {
        // The Combo ends with the white spiral grown over it; the blue piece beside it stays.
        const Point centre{34 * column - 16, 324};
        EXPECT_EQ(Screen().LogicalPixel(centre.x, centre.y), reference->LogicalPixel(column <= 5 ? 16 : 56, 16))
            << column;
    }

    platform->waits.clear();
    app->settings.options.fastAnimation = true;
    RunToEnd(AnimateSelection(*app, std::make_shared<Game>(app->practice.game), Orange.Selected(), SelectionDirection::Restore));
    EXPECT_EQ(platform->waits, std::vector<int>(43, 1));
}

// Records the removal frames the move asks for, and what the screen shows after frame 0.
class RecordingView : public ScreenMoveView {
public:
    RecordingView(App& app, const Game& game, GameMode mode) : ScreenMoveView(app, game, mode), app_(app) {}
    // The base class draws first, so the canvas already holds the frame when it is checked. The
    // area spans the Combo's five cells in row 10; the picture in column 5 ends at x = 170.
    void ShowRemovalFrame(const Board& board, Piece value, int frame) override {
        ScreenMoveView::ShowRemovalFrame(board, value, frame);
        frames.push_back(frame);
        if (frame == 0) blackAfterFirstFrame = AllBlack(app_.platform.WindowCanvas(), {0, 306, 170, 338});
    }
    std::vector<int> frames;
    bool blackAfterFirstFrame = false;

private:
    App& app_;
};

// The frame numbers 0 to n - 1: Counting(44) ends with 43.
std::vector<int> Counting(int n) {
    std::vector<int> v(n);
    for (int i = 0; i < n; ++i) v[i] = i;
    return v;
}

TEST_F(BoardDrawingTest, AHumanRemovalRunsFortyFourFramesWithItsPauses) {
    struct Case {
        bool fast;
        int pause;
    };
    // Both the log of waits and the game are reset for each speed, as the first pass has already
    // removed the Combo.
    for (const Case& c : {Case{false, 5}, Case{true, 1}}) {
        platform->waits.clear();
        app->practice.game = Game{};
        app->practice.game.board = FiveComboBoard();
        DrawBoard(Screen(), app->practice.game.board);
        SelectAt(app->practice.game, {3, 10});
        RecordingView view(*app, app->practice.game, GameMode::Practice);
        // The move is worked out here and its result is known at once; the view only records the
        // frames. view.frames and the waits are filled when Show plays them, so they can be
        // checked only after it.
        const MoveResult result =
            ExecuteMove(app->practice.game, {GameMode::Practice, kSeat1, kShownMoveFrames, c.fast}, view);
        Show(view);
        EXPECT_EQ(result.size, 5);
        EXPECT_EQ(view.frames, Counting(44));
        EXPECT_TRUE(view.blackAfterFirstFrame) << "frame 0 erases every cell of the Combo";
        EXPECT_EQ(platform->waits, std::vector<int>(44, c.pause)) << "fast " << c.fast;
    }
}

TEST_F(BoardDrawingTest, AComboOfFiftyIsRemovedWithoutPauses) {
    // Rows 6 to 10 are orange and rows 1 to 5 blue: two groups of 50.
    for (int c = 1; c <= 10; ++c)
        for (int r = 1; r <= 10; ++r) app->practice.game.board[c][r] = r > 5 ? Orange : Blue;
    SelectAt(app->practice.game, {1, 10});
    ASSERT_EQ(app->practice.game.state.selectedComboSize, 50);
    ScreenMoveView view(*app, app->practice.game, GameMode::Practice);
    // The fast option is off, so the missing pauses come from the Combo's size alone. Removal
    // differs here from selection, which still waits 1 ms a step at size 60.
    ExecuteMove(app->practice.game, {GameMode::Practice, kSeat1, kShownMoveFrames, false}, view);
    Show(view);
    EXPECT_TRUE(platform->waits.empty());
}

// At every pause of a glide: whether the canvas shows exactly `before` with the cursor drawn at the
// next expected step (5 pixels a step on each axis towards the target), and whether the system
// pointer is hidden.
class GlideWatchingPlatform : public TestPlatform {
public:
    using TestPlatform::TestPlatform;
    std::optional<Event> WaitEvent(std::optional<std::uint64_t> deadline) override {
        // A deadline exactly 20 ms ahead marks a pause of the glide. The removal frames that
        // follow wait 5 ms and pass by unchecked.
        if (deadline && *deadline == now + 20) {
            // Each axis moves on its own, by at most 5 pixels and without overshooting: 4 pixels
            // short of the target the step is 4, and on the target it is 0.
            const auto step = [](int from, int to) { return std::clamp(to - from, -5, 5); };
            expected = {expected.x + step(expected.x, target.x), expected.y + step(expected.y, target.y)};
            // The expected picture is built from nothing at every step, so a trace of the cursor
            // left at an earlier position would show up as a difference.
            Canvas reference(1, KOBBLE_TEST_RESOURCES);
            DrawBoard(reference, board);
            DrawGlideCursor(reference, glider, expected);
            stepsAsExpected.push_back(testing::CanvasPixels(WindowCanvas()) == testing::CanvasPixels(reference));
            hiddenDuringGlide.push_back(!pointerShown);
        }
        return TestPlatform::WaitEvent(deadline);
    }
    // The board as it was before the move. The test sets it with glider, expected and target
    // before the move is played; expected then advances by one step at each pause and must end on
    // target.
    Board board;
    Pointer glider;
    Point expected;
    Point target;
    std::vector<bool> stepsAsExpected;
    std::vector<bool> hiddenDuringGlide;
};

struct GlideCase {
    const char* name;
    Point pointer;  // the player's pointer, over the window or not
    Point start;    // where the drawn glide starts
    std::size_t steps;
};

// The computer's move glides a drawn cursor in 5-pixel steps of 20 ms each and then runs the 53
// removal frames; the player's own pointer is never moved, only hidden over the window meanwhile.
TEST_F(BoardDrawingTest, AComputerMoveGlidesADrawnCursorAndLeavesThePlayersPointerAlone) {
    // The centre of cell 1,10 is 18,324. From 300,20 that is 282 pixels across and 304 down: the
    // sideways part is done after 57 steps, and the last four go straight down.
    const Point target = CellCentre({1, 10});
    const GlideCase cases[] = {
        {"from the pointer over the window", {300, 20}, {300, 20}, 61},  // 304 pixels down: 60 steps of 5, one of 4
        {"from the board's centre when the pointer is outside", {-40, 500}, BoardCentre, 31},
    };
    for (const GlideCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case has its own platform and App, so the waits, cursors and steps recorded belong
        // to that case alone.
        GlideWatchingPlatform watching(KOBBLE_TEST_RESOURCES);
        App other(watching, AppConfig{1, "", dir, KOBBLE_TEST_RESOURCES}, TheShell());
        other.versus.game.board = FiveComboBoard();
        other.versus.game.seats[kSeat1].kind = SeatKind::Computer(Strategy::Greedy);  // greedy: the orange five is the best move
        other.versus.game.state.currentSeat = kSeat1;
        other.screen = ScreenState::VersusGame;
        DrawBoard(watching.WindowCanvas(), other.versus.game.board);
        watching.pointer = c.pointer;
        // Copied before ComputerMove changes the game, because the canvas keeps showing the old
        // board throughout the glide.
        watching.board = other.versus.game.board;
        watching.glider = SeatPointer(kSeat1);
        watching.expected = c.start;
        watching.target = target;
        RecordingView view(other, other.versus.game, GameMode::Versus);
        ComputerMove(other.versus.game, kSeat1, view, false);
        Play(other, view.Show());
        // The fixture's RunToEnd is not told about this second App, so its events are handled here
        // until the sequence has ended.
        while (other.sequences.Running() && HandleNextEvent(other)) {
        }

        EXPECT_EQ(watching.stepsAsExpected, std::vector<bool>(c.steps, true));
        EXPECT_EQ(watching.hiddenDuringGlide, std::vector<bool>(c.steps, true));
        EXPECT_EQ(watching.expected, target);
        EXPECT_TRUE(watching.pointerShown) << "shown again after the glide";
        EXPECT_EQ(watching.pointer, c.pointer) << "the player's pointer stays where it was";
        // Stops the test if there are too few waits, as begin() + c.steps below would then point
        // past the end. A computer's removal has 53 frames, 0 to 52, against the 44 of a human's.
        ASSERT_EQ(watching.waits.size(), c.steps + 53);
        EXPECT_EQ(std::vector<int>(watching.waits.begin() + c.steps, watching.waits.end()), std::vector<int>(53, 5));
        EXPECT_EQ(view.frames, Counting(53));
        EXPECT_EQ(watching.cursors.front(), Cursors::Seats[0]) << "the shape is set before the glide";
        EXPECT_EQ(other.currentCursor, Cursors::Seats[0]);
    }
}

TEST_F(BoardDrawingTest, TheGlideCursorFollowsTheKindAndTheEndLeavesTheCanvasAsItWas) {
    const std::pair<Pointer, CursorId> cases[] = {
        {Pointer{}, Cursors::Arrow},          {SeatPointer(kSeat1), Cursors::Seats[0]}, {SeatPointer(kSeat2), Cursors::Seats[1]},
        {SeatPointer(kSeat3), Cursors::Seats[2]}, {SeatPointer(kSeat4), Cursors::Seats[3]}, {Pointer{PointerKind::Hint}, Cursors::Hint}};
    app->practice.game.board = FiveComboBoard();
    DrawBoard(Screen(), app->practice.game.board);
    const auto before = testing::CanvasPixels(Screen());
    for (auto [pointer, cursor] : cases) {
        platform->cursors.clear();
        platform->waits.clear();
        // The pointer starts on the target's centre, so the glide has no way to go; the cursor's
        // shape must be set even so.
        platform->pointer = CellCentre({2, 2});
        ScreenMoveView view(*app, app->practice.game, GameMode::Level);
        RunToEnd(view.Glide({2, 2}, pointer));
        EXPECT_EQ(platform->cursors, std::vector<CursorId>{cursor}) << cursor.number;
        EXPECT_TRUE(platform->waits.empty()) << "already on the centre: no step";
        // From cell 9,9 to cell 8,8 is 34 pixels on each axis: six steps of 5 and one of 4 make
        // the 7 waits.
        platform->pointer = CellCentre({9, 9});
        RunToEnd(view.Glide({8, 8}, pointer));
        EXPECT_EQ(platform->waits.size(), 7u) << cursor.number;
        EXPECT_EQ(testing::CanvasPixels(Screen()), before) << cursor.number;
        EXPECT_EQ(platform->pointer, CellCentre({9, 9}));
    }
}

// ---- the play-again prompt ----

class PromptTest : public BoardDrawingTest {
protected:
    // The tiles' edges are soft: the screen blackens each tile's square before drawing it.
    void DrawTilesOnReference(const std::array<PictureId, 4>& tiles, Point at) {
        // The four tiles form a square of 64 pixels, in reading order: tile 1 lies right of tile
        // 0, and tiles 2 and 3 lie 32 pixels below them.
        for (int i = 0; i < 4; ++i) reference->DrawIcon(tiles[i], at.x + 32 * (i % 2), at.y + 32 * (i / 2));
    }
    // Each button's area is its origin plus 64 each way, 105,100 to 169,164 for Yes. The title has
    // two rows of eleven tiles: 30 + 11 * 32 = 382 and 20 + 2 * 32 = 84.
    static constexpr Rect kYesArea{105, 100, 169, 164};
    static constexpr Rect kNoArea{213, 103, 277, 167};
    static constexpr Rect kTitleArea{30, 20, 382, 84};
};

TEST_F(PromptTest, ShowDrawsTheTitleAndBothButtonsInRed) {
    // A hover left from before must not survive: the prompt is expected to open with both buttons
    // red and no hover.
    app->prompt.hover = PromptHover::No;
    ShowPlayAgainPrompt(Screen(), app->prompt);
    EXPECT_EQ(app->prompt.hover, PromptHover::None);
    EXPECT_FALSE(app->prompt.titlePending);
    for (int i = 0; i < 22; ++i)
        reference->DrawIcon(Pictures::PromptTitleTiles[i], 30 + 32 * (i % 11), 20 + 32 * (i / 11));
    DrawTilesOnReference(Pictures::YesTiles, {105, 100});
    DrawTilesOnReference(Pictures::NoTiles, {213, 103});
    EXPECT_EQ(FirstDifference(Screen(), *reference, {0, 0, 340, 340}), "");
}

TEST_F(PromptTest, HoverLightsOneButtonAndLeavesTheOtherAsItWasUntilTheHoverEnds) {
    ShowPlayAgainPrompt(Screen(), app->prompt);
    // With the title painted over, a redraw that drew it again would leave lit pixels in this
    // area.
    Screen().FillRect(kTitleArea, {0, 0, 0});
    // Hover goes straight from No to Yes without passing None. The redraw for Yes lights that
    // button and does not touch No, so both end up white.
    app->prompt.hover = PromptHover::No;
    RedrawPlayAgainPrompt(Screen(), app->prompt);
    app->prompt.hover = PromptHover::Yes;
    RedrawPlayAgainPrompt(Screen(), app->prompt);
    DrawTilesOnReference(Pictures::NoTilesWhite, {213, 103});
    DrawTilesOnReference(Pictures::YesTilesWhite, {105, 100});
    EXPECT_EQ(FirstDifference(Screen(), *reference, kYesArea), "");
    EXPECT_EQ(FirstDifference(Screen(), *reference, kNoArea), "") << "No stays white";
    EXPECT_TRUE(AllBlack(Screen(), kTitleArea)) << "the title is drawn once per ShowPlayAgainPrompt";

    app->prompt.hover = PromptHover::None;
    RedrawPlayAgainPrompt(Screen(), app->prompt);
    // The white tiles are cleared from the reference before the red ones are drawn, since their
    // soft edges would otherwise shine through.
    reference->FillRect({0, 0, 340, 340}, {0, 0, 0});
    DrawTilesOnReference(Pictures::YesTiles, {105, 100});
    DrawTilesOnReference(Pictures::NoTiles, {213, 103});
    EXPECT_EQ(FirstDifference(Screen(), *reference, kYesArea), "");
    EXPECT_EQ(FirstDifference(Screen(), *reference, kNoArea), "");
}

}  // namespace
}  // namespace kobble
