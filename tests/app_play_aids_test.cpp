// SPDX-License-Identifier: GPL-3.0-or-later
// The added play aids on the test platform: keyboard play against the same moves clicked, the cell
// cursor's frame, Practice undo and redo and their effect on the table, the shapes option, F1 and the
// expert hint's glide.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <sstream>
#include <stop_token>
#include <vector>

#include "PieceNames.h"
#include "GameScreenFixture.h"
#include "hint_test_support.h"
#include "ui_test_support.h"
#include "app/core/BoardCursor.h"
#include "app/shell/ExpertHint.h"
#include "app/shell/HelpBox.h"
#include "computer/ExpertSearch.h"
#include "rules/TakeBacks.h"

namespace kobble {
namespace {

using testing::kPracticeModeButton;

class PlayAidsTest : public testing::FlowTest {
protected:
    void StartPractice(int tenth = INT_MIN / 2) {
        StartToMenu();
        FillTable(app->scores.practiceScores, tenth);
        Click(kPracticeModeButton);
        ASSERT_EQ(app->screen, ScreenState::PracticeGame);
    }
    // The cells the keyboard played, one per executed move.
    std::vector<Cell> PlayToTheEndByKeys() {
        std::vector<Cell> played;
        for (int move = 0; move < 200 && !IsBoardEmpty(app->practice.game.board); ++move) {
            for (int step = 0; step < move % 3; ++step) Press(Key::Right);
            if (move % 4 == 1) Press(Key::Up);
            played.push_back(app->aids.boardCursor);
            Press(Key::Space);
            // Space types a space as well, as on the desktop: the one that ends the game must not
            // reach the name entry it opens.
            platform->Push(testing::KeyEvent(Key::Space));
            platform->Push(testing::CharEvent(' '));
            Drain();
        }
        return played;
    }
    void ClickCell(Cell cell) { Click(CellCentre(cell)); }
    // Every pixel of every piece's picture.
    std::vector<Rgb> PiecePixels() {
        std::vector<Rgb> pixels;
        for (int column = 1; column <= kPlaySize; ++column) {
            for (int row = 1; row <= kPlaySize; ++row) {
                const Rect cell = testing::CellArea(column, row);
                for (int y = cell.top; y < cell.top + CellSize; ++y)
                    for (int x = cell.left; x < cell.left + CellSize; ++x)
                        pixels.push_back(platform->WindowCanvas().LogicalPixel(x, y));
            }
        }
        return pixels;
    }
    Rgb FramePixel(Cell cell) {
        const Rect frame = BoardCursorFrame(cell);
        return platform->WindowCanvas().LogicalPixel(frame.left, frame.top + 10);
    }
    void WriteConf(const std::string& text) {
        std::filesystem::create_directories(app->config.dataDirectory);
        std::ofstream(app->config.dataDirectory / "kobble.conf") << text;
    }
    std::string ReadConf() {
        std::ifstream in(app->config.dataDirectory / "kobble.conf");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(PlayAidsTest, AGamePlayedByKeysEndsAsTheSameMovesClicked) {
    StartPractice();
    const std::vector<Cell> played = PlayToTheEndByKeys();
    ASSERT_TRUE(IsBoardEmpty(app->practice.game.board));
    ASSERT_EQ(app->screen, ScreenState::HighScoreNameEntry);
    EXPECT_EQ(app->text.typed, "");
    TypeText(" A");  // a space typed into the name is text
    EXPECT_EQ(app->text.typed, " A");
    const Game byKeys = app->practice.game;
    const int pending = app->text.armedScore;

    SetUp();  // a fresh game with the same seed, the same moves clicked
    StartPractice();
    for (Cell cell : played) {
        ClickCell(cell);
        ClickCell(cell);
    }
    EXPECT_EQ(app->practice.game.board, byKeys.board);
    EXPECT_EQ(app->practice.game.state, byKeys.state);
    EXPECT_EQ(app->text.armedScore, pending);
    EXPECT_EQ(app->screen, ScreenState::HighScoreNameEntry);
}

TEST_F(PlayAidsTest, TheCursorAppearsAtTheBottomLeftAndItsFrameMovesWithIt) {
    StartPractice();
    const Cell start{1, kPlaySize};
    const std::vector<Rgb> pieces = PiecePixels();
    EXPECT_FALSE(app->aids.boardCursorShown);
    EXPECT_EQ(FramePixel(start), (Rgb{0, 0, 0}));
    Press(Key::Right);  // the first arrow shows the cursor where it starts
    EXPECT_EQ(app->aids.boardCursor, start);
    EXPECT_EQ(FramePixel(start), (Rgb{0, 255, 255}));
    Press(Key::Right);
    Press(Key::Up);
    const Cell moved{2, kPlaySize - 1};
    EXPECT_EQ(app->aids.boardCursor, moved);
    EXPECT_EQ(FramePixel(moved), (Rgb{0, 255, 255}));
    EXPECT_EQ(FramePixel(start), (Rgb{0, 0, 0}));
    EXPECT_EQ(PiecePixels(), pieces);  // the frame lies in the gutters: every piece stays whole
}

TEST_F(PlayAidsTest, TheCursorStepsOnlyOntoPiecesAndFollowsClosingColumns) {
    Board board;
    for (int row = 8; row <= kPlaySize; ++row) board[1][row] = Orange;  // a column of three
    board[2][kPlaySize] = Blue;                                        // a single beside it
    const Cell top{1, 8};
    struct Case {
        Cell from;
        Key arrow;
        Cell to;
    };
    const Case cases[] = {
        {top, Key::Up, top},                      // nothing above the top piece
        {top, Key::Right, {2, kPlaySize}},        // onto the shorter column's top piece
        {{2, kPlaySize}, Key::Right, {2, kPlaySize}},  // no pieces further right
        {{1, kPlaySize}, Key::Left, {1, kPlaySize}},   // the board's edge
        {top, Key::Down, {1, 9}},
    };
    for (const Case& c : cases) EXPECT_EQ(CursorStep(board, c.from, c.arrow), c.to) << int(c.arrow);
    board[1][8] = board[1][9] = board[1][10] = Empty;  // column 1 gone, column 2 closed up into it
    board[1][kPlaySize] = Blue;
    board[2][kPlaySize] = Empty;
    EXPECT_EQ(NearestPiece(board, {2, kPlaySize}), (Cell{1, kPlaySize}));
    EXPECT_EQ(NearestPiece(board, {1, 3}), (Cell{1, kPlaySize}));
    EXPECT_EQ(NearestPiece(Board{}, {1, 3}), (Cell{}));
}

TEST_F(PlayAidsTest, UndoToTheStartAndRedoToTheEndRestoreEveryStepExactly) {
    StartPractice();
    std::vector<Game> steps{Settled(app->practice.game)};
    for (int move = 0; move < 12 && !IsBoardEmpty(app->practice.game.board); ++move) {
        Click(testing::kColumnOneBottom);
        Click(testing::kColumnOneBottom);
        steps.push_back(Settled(app->practice.game));
    }
    ASSERT_FALSE(IsBoardEmpty(app->practice.game.board));
    Click(testing::kColumnOneBottom);  // a selection standing when Backspace comes is dropped
    for (int k = static_cast<int>(steps.size()) - 2; k >= 0; --k) {
        Press(Key::Backspace);
        EXPECT_EQ(app->practice.game.board, steps[k].board) << k;
        EXPECT_EQ(app->practice.game.state, steps[k].state) << k;
    }
    Press(Key::Backspace);  // nothing left to take back
    EXPECT_EQ(app->practice.game.state, steps[0].state);
    for (size_t k = 1; k < steps.size(); ++k) {
        Press(Key::Letter, 'Y', true);
        EXPECT_EQ(app->practice.game.board, steps[k].board) << k;
        EXPECT_EQ(app->practice.game.state, steps[k].state) << k;
    }
    ASSERT_EQ(platform->messages.size(), 1u);  // the first take-back says what it costs
    EXPECT_NE(platform->messages[0].text.find("high-score table"), std::string::npos);
}

TEST_F(PlayAidsTest, AGameWithAMoveTakenBackIsMarkedAndNeverEntersTheTable) {
    StartPractice();
    Click(testing::kColumnOneBottom);
    Click(testing::kColumnOneBottom);
    EXPECT_TRUE(testing::AllBlack(platform->WindowCanvas(), TakeBackMarkArea));
    Press(Key::Backspace);
    EXPECT_TRUE(testing::AnyLit(platform->WindowCanvas(), TakeBackMarkArea));
    const ScoreTable before = app->scores.practiceScores;
    PlayToTheEndByColumnOne();
    EXPECT_EQ(app->screen, ScreenState::PracticeGame);  // the prompt, no name entry
    EXPECT_FALSE(app->text.active);
    EXPECT_EQ(app->scores.practiceScores.entries, before.entries);
    EXPECT_TRUE(testing::AnyLit(platform->WindowCanvas(), TakeBackMarkArea));
    Press(Key::Letter, 'Y');  // a new game by key: no mark, undo allowed again without cost
    EXPECT_FALSE(IsBoardEmpty(app->practice.game.board));
    EXPECT_FALSE(app->practice.takeBacks.used);
    EXPECT_TRUE(testing::AllBlack(platform->WindowCanvas(), TakeBackMarkArea));
}

TEST_F(PlayAidsTest, PlayKeysPressedWhileTheBoardChangesAreDroppedLikeClicks) {
    StartPractice();
    Press(Key::Space);  // selects the bottom-left group
    const std::uint64_t during = platform->now + 20;  // within the removal animation
    platform->Push(testing::KeyEvent(Key::Space));
    platform->PushAt(during, testing::KeyEvent(Key::Up));
    platform->PushAt(during, testing::KeyEvent(Key::Space));
    platform->PushAt(during, testing::CharEvent(' '));
    Drain();
    EXPECT_EQ(EmptyCells(CountPieces(app->practice.game.board)), 3);  // one move of three pieces, no more
    EXPECT_EQ(FindSelectedPiece(app->practice.game.board), Empty);   // and the late Space selected nothing
    EXPECT_EQ(app->aids.boardCursor, (Cell{1, kPlaySize}));  // nor did the late arrow move
}

TEST_F(PlayAidsTest, UndoAndPlayKeysWaitWhileANameIsTyped) {
    StartPractice();
    PlayToTheEndByColumnOne();
    ASSERT_TRUE(app->text.active);
    Press(Key::Backspace);
    Press(Key::Space);
    EXPECT_TRUE(IsBoardEmpty(app->practice.game.board));
    EXPECT_EQ(app->screen, ScreenState::HighScoreNameEntry);
    Press(Key::Enter);  // Enter still commits the entry
    EXPECT_FALSE(app->text.active);
    EXPECT_EQ(app->screen, ScreenState::PracticeGame);
}

TEST_F(PlayAidsTest, TheShapesChangeThePicturesAndNothingElse) {
    auto play = [&](bool shapes) {
        SetUp();
        if (shapes) WriteConf("SitePage = https://kobble.test/\nShapes = on\n");
        StartPractice();
        EXPECT_EQ(app->site.shapes, shapes);
        for (int move = 0; move < 5; ++move) {
            Click(testing::kColumnOneBottom);
            Click(testing::kColumnOneBottom);
        }
        Click(testing::kColumnOneBottom);  // a selection stands, drawn white with its shape
        return std::make_tuple(app->practice.game, platform->sounds, platform->waits, PiecePixels(),
                               testing::CanvasPixels(platform->WindowCanvas(), PanelLeft));
    };
    const auto [plainGame, plainSounds, plainSleeps, plainPixels, plainPanel] = play(false);
    const auto [shapedGame, shapedSounds, shapedSleeps, shapedPixels, shapedPanel] = play(true);
    EXPECT_EQ(plainGame.board, shapedGame.board);
    EXPECT_EQ(plainGame.state, shapedGame.state);
    EXPECT_EQ(plainSounds, shapedSounds);
    EXPECT_EQ(plainSleeps, shapedSleeps);
    EXPECT_NE(plainPixels, shapedPixels);
    EXPECT_EQ(plainPanel, shapedPanel);
}

TEST_F(PlayAidsTest, F2TogglesTheShapesAtOnceAndKeepsTheChoiceInKobbleConf) {
    WriteConf("# mine\nMailTransport = compose\nShapes = off\n");
    StartPractice();
    Repaint();  // the board as a still picture (the deal leaves its grown diagonal a shade softer)
    const auto plain = PiecePixels();
    Press(Key::F2);
    EXPECT_TRUE(app->site.shapes);
    EXPECT_NE(PiecePixels(), plain);
    EXPECT_EQ(ReadConf(), "# mine\nMailTransport = compose\nShapes = on\n");
    EXPECT_TRUE(LoadSiteConfig(app->config.dataDirectory).shapes);
    Press(Key::F2);
    EXPECT_EQ(PiecePixels(), plain);
    EXPECT_EQ(ReadConf(), "# mine\nMailTransport = compose\nShapes = off\n");
}

TEST_F(PlayAidsTest, F1ShowsTheAddedKeysInTheGamesMessageBox) {
    StartToMenu();
    Press(Key::F1);
    ASSERT_EQ(platform->messages.size(), 1u);
    EXPECT_EQ(platform->messages[0].title, kHelpTitle);
    for (const char* key : {"Arrow keys", "Space or Enter", "Backspace", "Ctrl+Y", "Ctrl+Shift+H", "F2", "Shift+Tab",
                            "Gamepad", "A Enter", "B Escape", "X Tab", "Start the options", "Back this help"})
        EXPECT_NE(platform->messages[0].text.find(key), std::string::npos) << key;
}

TEST_F(PlayAidsTest, TheExpertHintGlidesToItsFirstMoveAndChangesNothing) {
    StartPractice();
    Click(testing::kColumnOneBottom);  // a selection the hint drops
    Board unselected = app->practice.game.board;
    ClearSelection(unselected);
    const ExpertPlan plan = testing::HintPlanOnTestClock(unselected, HintStart(app->practice.game, GameMode::Practice));
    platform->Push(testing::KeyEvent(Key::Letter, 'H', true, false, true));
    Drain();
    EXPECT_EQ(platform->pointerHidings, 2) << "one drawn glide, then the hint's cursor left on its cell";
    EXPECT_EQ(app->practice.game.board, unselected);
    const Cell hinted = app->aids.boardCursor;
    EXPECT_EQ(hinted.column, plan.moves[0].cell.column);
    EXPECT_EQ(hinted.row, plan.moves[0].cell.row);
    EXPECT_EQ(app->practice.game.state.selectedComboSize, 0);
    EXPECT_EQ(platform->cursors.back(), Cursors::Hint);
}

// The expert hint leaves the keyboard's cursor on the move it points at: Space then selects that
// move's combination, as a click there would. A cursor not shown yet waits there unseen; a shown
// one moves there.
TEST_F(PlayAidsTest, TheExpertHintPutsTheKeyboardCursorOnItsMove) {
    StartPractice();
    const ExpertPlan plan =
        testing::HintPlanOnTestClock(app->practice.game.board, HintStart(app->practice.game, GameMode::Practice));
    const Cell hinted{plan.moves[0].cell.column, plan.moves[0].cell.row};
    platform->Push(testing::KeyEvent(Key::Letter, 'H', true, false, true));
    Drain();
    EXPECT_FALSE(app->aids.boardCursorShown);
    EXPECT_EQ(app->aids.boardCursor, hinted);
    Press(Key::Space);
    EXPECT_GT(app->practice.game.state.selectedComboSize, 0);
    EXPECT_TRUE(app->practice.game.board[hinted].selected());

    TearDown();  // the same deal afresh
    SetUp();
    StartPractice();
    Press(Key::Up);  // the cursor shows at the bottom-left
    ASSERT_TRUE(app->aids.boardCursorShown);
    ShowExpertHint(*app);
    Settle();
    EXPECT_EQ(app->aids.boardCursor, hinted);
    // The frame's far corner, clear of the hint's pointer.
    const Rect frame = BoardCursorFrame(app->aids.boardCursor);
    EXPECT_EQ(platform->WindowCanvas().LogicalPixel(frame.right - 1, frame.bottom - 1), (Rgb{0, 255, 255}));
    Press(Key::Space);
    EXPECT_GT(app->practice.game.state.selectedComboSize, 0);
    EXPECT_TRUE(app->practice.game.board[hinted].selected());
}

// Input while the hint's search runs: Escape gives the hint up and goes with it (the game screen
// stays), a close ends the program, an expose is answered and the hint goes on. Nothing is played.
TEST_F(PlayAidsTest, EscapeACloseOrAnExposeDuringTheExpertHintsSearch) {
    const struct {
        const char* name;
        Event input;
        bool glided;   // the hint went on to its move
        bool running;  // the program goes on
    } cases[] = {
        {"Escape", testing::KeyEvent(Key::Escape), false, true},
        {"a close", Event{Event::Kind::Close, {}, {}, 0}, false, false},
        {"an expose", testing::ExposeEvent(), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartPractice();
        const Board board = app->practice.game.board;
        const ExpertPlan plan = testing::HintPlanOnTestClock(board, HintStart(app->practice.game, GameMode::Practice));
        bool arrived = false;
        platform->beforeWait = [&] {
            if (arrived || !app->sequences.Running() || app->sequences.CurrentWait().kind != SequenceWait::Kind::Job)
                return;
            arrived = true;
            platform->Push(c.input);
        };
        platform->Push(testing::KeyEvent(Key::Letter, 'H', true, false, true));
        Drain();
        platform->beforeWait = nullptr;
        EXPECT_TRUE(arrived) << "during the search";
        EXPECT_FALSE(app->sequences.Running());
        EXPECT_EQ(app->running, c.running);
        EXPECT_EQ(app->screen, ScreenState::PracticeGame);
        EXPECT_TRUE(platform->questions.empty());
        EXPECT_EQ(app->practice.game.board, board) << "nothing played";
        EXPECT_EQ(platform->pointerHidings, c.glided ? 2 : 0);
        const auto& cursors = platform->cursors;
        EXPECT_EQ(std::find(cursors.begin(), cursors.end(), Cursors::Hint) != cursors.end(), c.glided);
        if (c.glided) {
            EXPECT_EQ(app->aids.boardCursor, plan.moves[0].cell);
        }
        TearDown();
        SetUp();
    }
}

// The hint's search as its job runs it: every thread plays its whole budget, or stops after its first
// trial game once the job is cancelled, with a legal line either way.
TEST_F(PlayAidsTest, TheExpertHintsSearchPlaysItsBudgetOrStopsAtOnceWhenCancelled) {
    StartPractice();
    const Board board = app->practice.game.board;
    const ExpertStart start = HintStart(app->practice.game, GameMode::Practice);
    const std::int64_t budget = kHintPlayoutsPerThread * HintThreads();
    for (const bool cancelled : {false, true}) {
        SCOPED_TRACE(cancelled ? "cancelled" : "run to its end");
        std::stop_source stop;
        if (cancelled) stop.request_stop();
        std::atomic<std::int64_t> progress{0};
        const ExpertPlan plan = SearchHint(board, start, JobContext{stop.get_token(), progress});
        EXPECT_EQ(progress.load(), plan.playouts) << "every trial game counted";
        EXPECT_EQ(plan.playouts, cancelled ? HintThreads() : budget);
        EXPECT_TRUE(PlayPlan(board, plan.moves, start).legal);
        EXPECT_FALSE(plan.moves.empty());
    }
}

}  // namespace
}  // namespace kobble
