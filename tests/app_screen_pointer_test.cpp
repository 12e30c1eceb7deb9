// SPDX-License-Identifier: GPL-3.0-or-later
// Game screens redrawn from state alone by a repaint, and the pointer tracking of the game screens:
// the Check button, the prompt's Yes/No, the seat's cursor, the menu-style buttons.
#include <gtest/gtest.h>

#include <functional>

#include "GameScreenFixture.h"
#include "app/shell/Dispatch.h"

namespace kobble {
namespace {

using testing::kColumnOneBottom;

// A point on the Check button of the level screen: clicking it opens the Level Summary, and
// pointing at it lights it while the level runs.
constexpr Point kCheck{460, 167};
// No button of the screens tested here lights at this point, so moving here clears a hover.
constexpr Point kOffEverything{590, 5};
// The x from which pictures are compared on screens that have just dealt; everything left of it is
// left out of the first comparison.
constexpr int kRightOfBoard = 346;

class ScreenTest : public testing::FlowTest {
public:
    // The repaint cases reach their screens through these.
    using AppTest::app;
    using AppTest::Click;
    using FlowTest::FillTable;
    using FlowTest::TypeText;
};

// One screen and the way to it. `reach` starts at the main menu with two Versus seats, the first
// one human, and must end on `expected`. A comparedFromX of 0 compares the whole window.
struct RepaintCase {
    const char* name;
    std::function<void(ScreenTest&)> reach;
    ScreenState expected;
    // The board as the dealing intro and the selection animation leave it is not pixel for pixel
    // the still board's picture, so screens that just dealt compare the panel right of the board.
    int comparedFromX = 0;
};

// Each case reaches its screen by play, takes the pixels, then repaints twice. The first repaint
// must match the picture that play left, from comparedFromX on; the second must match the first
// over the whole window. A repaint must also leave the screen and the board as they were.
TEST_F(ScreenTest, RepaintRedrawsEachGameScreenFromStateAlone) {
    const RepaintCase cases[] = {
        {"Practice with a selection",
         [](ScreenTest& t) {
             t.Click(testing::kPracticeModeButton);
             t.Click(kColumnOneBottom);
         },
         ScreenState::PracticeGame, kRightOfBoard},
        {"Level", [](ScreenTest& t) { t.Click(testing::kLevelModeButton); }, ScreenState::LevelGame, kRightOfBoard},
        {"Level Summary from the game",
         [](ScreenTest& t) {
             t.Click(testing::kLevelModeButton);
             t.Click(kCheck);
         },
         ScreenState::LevelSummary},
        {"player types", [](ScreenTest& t) { t.Click(testing::kVersusModeButton); }, ScreenState::PlayerTypes},
        {"options", [](ScreenTest& t) { t.Click(testing::kOptionsButton); }, ScreenState::Options},
        {"shortcut keys",
         [](ScreenTest& t) {
             t.Click(testing::kOptionsButton);
             t.Click(testing::kViewShortcutKeys);
         },
         ScreenState::ShortcutKeys},
        {"split-screen notice", [](ScreenTest& t) { t.Click(testing::kSplitScreenButton); },
         ScreenState::SplitScreenNotice},
        {"Versus, a human to move",
         [](ScreenTest& t) {
             t.Click(testing::kVersusModeButton);
             t.Click(testing::kStartGame);
         },
         ScreenState::VersusGame, kRightOfBoard},
        {"high-score entry with typed text",
         [](ScreenTest& t) {
             t.Click(testing::kPracticeModeButton);
             // With the table this low, the score of the one-piece game below gets in, so the name
             // entry opens when the game ends.
             t.FillTable(t.app->scores.practiceScores, -1000000);
             // A board of one piece ends the game in two clicks: the first selects the piece, the
             // second removes it.
             t.app->practice.game.board = testing::SinglePieceBoard(DigitPiece(2));
             t.Click(kColumnOneBottom);
             t.Click(kColumnOneBottom);
             t.TypeText("Zed");
         },
         ScreenState::HighScoreNameEntry},
        {"finished Practice game",
         [](ScreenTest& t) {
             t.Click(testing::kPracticeModeButton);
             // Here the table is out of reach for such a short game, so it ends on the Practice
             // screen without a name entry.
             t.FillTable(t.app->scores.practiceScores, 1000000);
             t.app->practice.game.board = testing::SinglePieceBoard(DigitPiece(2));
             t.Click(kColumnOneBottom);
             t.Click(kColumnOneBottom);
         },
         ScreenState::PracticeGame},
    };
    for (const RepaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartToMenu();
        // The seats are set before `reach` because the Versus case starts its game from them. A
        // human in the first seat keeps the game waiting for a move, so the picture stands still.
        app->settings.versusSeats.playerCount = 2;
        app->settings.versusSeats[kSeat1].kind = SeatKind::Human();
        c.reach(*this);
        // A failure here leaves the whole test, so the cases after it do not run.
        ASSERT_EQ(app->screen, c.expected);
        MoveTo(kOffEverything);
        const Canvas& canvas = platform->WindowCanvas();
        const auto before = testing::CanvasPixels(canvas, c.comparedFromX);
        const Board board = ShownBoard();
        Repaint();
        EXPECT_EQ(app->screen, c.expected);
        EXPECT_EQ(ShownBoard(), board);
        // Comparing inside EXPECT_TRUE keeps a failure from printing pixel values; the trace names
        // the case.
        EXPECT_TRUE(testing::CanvasPixels(canvas, c.comparedFromX) == before);
        // A second repaint draws exactly what the first one did, board included.
        const auto repainted = testing::CanvasPixels(canvas);
        Repaint();
        EXPECT_TRUE(testing::CanvasPixels(canvas) == repainted);
        // The framework sets the fixture up once per test, so each case renews it by hand. The
        // last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

TEST_F(ScreenTest, CheckButtonLightsOnlyWhileThePointerIsOverItOnARunningLevel) {
    StartToMenu();
    Click(testing::kLevelModeButton);
    MoveTo(kCheck);
    EXPECT_TRUE(app->views.checkButtonLit);
    MoveTo({470, 170});
    EXPECT_TRUE(app->views.checkButtonLit);
    MoveTo(kOffEverything);
    EXPECT_FALSE(app->views.checkButtonLit);
    // Lights the button again, so that the last check can fail only through the emptied board.
    MoveTo(kCheck);
    app->level.game.board = Board{};  // the level's board empties: the next move unlights it
    MoveTo(kCheck);
    EXPECT_FALSE(app->views.checkButtonLit);
}

TEST_F(ScreenTest, PromptButtonsLightOnlyWhileThePromptShows) {
    StartToMenu();
    Click(testing::kPracticeModeButton);
    MoveTo(testing::kYes);
    EXPECT_EQ(app->prompt.hover, PromptHover::None);  // a running game: the board lies there
    // An empty board means the game is over, which brings up the prompt: the same point that did
    // nothing above now lights Yes.
    app->practice.game.board = Board{};
    MoveTo(testing::kYes);
    EXPECT_EQ(app->prompt.hover, PromptHover::Yes);
    MoveTo(testing::kNo);
    EXPECT_EQ(app->prompt.hover, PromptHover::No);
    MoveTo(kOffEverything);
    EXPECT_EQ(app->prompt.hover, PromptHover::None);
}

TEST_F(ScreenTest, EveryPointerMoveOnAVersusGameShowsTheSeatsCursorAgain) {
    StartToMenu();
    app->settings.versusSeats[kSeat1].kind = SeatKind::Human();
    Click(testing::kVersusModeButton);
    Click(testing::kStartGame);
    ASSERT_EQ(app->versus.game.state.currentSeat, kSeat1);
    // Drops the cursors set while the game was starting, so that only the two moves below are
    // counted.
    platform->cursors.clear();
    MoveTo({100, 100});
    MoveTo({101, 100});
    // One entry per move, though the cursor is the same both times: a repeated cursor is not
    // skipped.
    EXPECT_EQ(platform->cursors, (std::vector<CursorId>{app->currentCursor, app->currentCursor}));
    Press(Key::Escape);
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
    EXPECT_EQ(app->currentCursor, Cursors::Arrow);
}

TEST_F(ScreenTest, MenuStyleButtonsFollowThePointer) {
    StartToMenu();
    MoveTo({48, 119});
    EXPECT_EQ(app->views.mainMenuHover, LevelModeButton);
    MoveTo({146, 168});
    EXPECT_EQ(app->views.mainMenuHover, VersusModeButton);
    MoveTo(kOffEverything);
    EXPECT_EQ(app->views.mainMenuHover, NoMainMenuButton);

    Click(testing::kVersusModeButton);
    MoveTo(testing::kStartGame);
    EXPECT_EQ(app->views.playerTypesHover, PlayerTypesButton::StartGame);
    MoveTo({400, 325});
    EXPECT_EQ(app->views.playerTypesHover, PlayerTypesButton::MainMenu);
    MoveTo(kOffEverything);
    EXPECT_EQ(app->views.playerTypesHover, PlayerTypesButton::None);

    // Back to the main menu, where the Level Mode button can be clicked.
    Press(Key::Escape);
    Click(testing::kLevelModeButton);
    Click(kCheck);
    MoveTo({300, 320});
    EXPECT_TRUE(app->views.summaryHover);
    MoveTo(kOffEverything);
    EXPECT_FALSE(app->views.summaryHover);
}

TEST_F(ScreenTest, PointerMovesAndButtonPressesOnTheMenuPostponeTheAttractDemo) {
    StartToMenu();
    for (const Event::Kind kind : {Event::Kind::MouseMove, Event::Kind::RightDown, Event::Kind::LeftDown}) {
        // Three steps of 20000 go past the 30000 limit together. Without a restart by the first
        // event, the second step would reach 40000 and the deadline would have passed.
        platform->now += 20000;
        platform->Push(Event{kind, kOffEverything, {}, 0});
        Drain();
        EXPECT_EQ(app->timers.NextDeadline(), platform->now + 30000);
    }
}

}  // namespace
}  // namespace kobble
