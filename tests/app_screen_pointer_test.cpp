// Game screens redrawn from state alone by a repaint, and the pointer tracking of the game screens:
// the Check button, the prompt's Yes/No, the seat's cursor, the menu-style buttons.
#include <gtest/gtest.h>

#include <functional>

#include "GameScreenFixture.h"
#include "app/shell/Dispatch.h"

namespace kobble {
namespace {

using testing::kColumnOneBottom;

constexpr Point kCheck{460, 167};
constexpr Point kOffEverything{590, 5};
constexpr int kRightOfBoard = 346;

class ScreenTest : public testing::FlowTest {
public:
    // The repaint cases reach their screens through these.
    using AppTest::app;
    using AppTest::Click;
    using FlowTest::FillTable;
    using FlowTest::TypeText;
};

struct RepaintCase {
    const char* name;
    std::function<void(ScreenTest&)> reach;
    ScreenState expected;
    // The board as the dealing intro and the selection animation leave it is not pixel for pixel
    // the still board's picture, so screens that just dealt compare the panel right of the board.
    int comparedFromX = 0;
};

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
             t.FillTable(t.app->scores.practiceScores, -1000000);
             t.app->game.board = testing::SinglePieceBoard(2);
             t.Click(kColumnOneBottom);
             t.Click(kColumnOneBottom);
             t.TypeText("Zed");
         },
         ScreenState::HighScoreNameEntry},
        {"finished Practice game",
         [](ScreenTest& t) {
             t.Click(testing::kPracticeModeButton);
             t.FillTable(t.app->scores.practiceScores, 1000000);
             t.app->game.board = testing::SinglePieceBoard(2);
             t.Click(kColumnOneBottom);
             t.Click(kColumnOneBottom);
         },
         ScreenState::PracticeGame},
    };
    for (const RepaintCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartToMenu();
        app->game.seats.playerCount = 2;
        app->game.seats[1].type = kSeatHuman;
        c.reach(*this);
        ASSERT_EQ(app->flags.screenState, c.expected);
        MoveTo(kOffEverything);
        const Canvas& canvas = platform->Screen();
        const auto before = testing::CanvasPixels(canvas, c.comparedFromX);
        const Game game = app->game;
        Repaint();
        EXPECT_EQ(app->flags.screenState, c.expected);
        EXPECT_EQ(app->game.board, game.board);
        EXPECT_TRUE(testing::CanvasPixels(canvas, c.comparedFromX) == before);
        // A second repaint draws exactly what the first one did, board included.
        const auto repainted = testing::CanvasPixels(canvas);
        Repaint();
        EXPECT_TRUE(testing::CanvasPixels(canvas) == repainted);
        TearDown();
        SetUp();
    }
}

TEST_F(ScreenTest, CheckButtonLightsOnlyWhileThePointerIsOverItOnARunningLevel) {
    StartToMenu();
    Click(testing::kLevelModeButton);
    MoveTo(kCheck);
    EXPECT_TRUE(app->flags.checkButtonLit);
    MoveTo({470, 170});
    EXPECT_TRUE(app->flags.checkButtonLit);
    MoveTo(kOffEverything);
    EXPECT_FALSE(app->flags.checkButtonLit);
    MoveTo(kCheck);
    app->game.board = Board{};  // the level's board empties: the next move unlights it
    MoveTo(kCheck);
    EXPECT_FALSE(app->flags.checkButtonLit);
}

TEST_F(ScreenTest, PromptButtonsLightOnlyWhileThePromptShows) {
    StartToMenu();
    Click(testing::kPracticeModeButton);
    MoveTo(testing::kYes);
    EXPECT_EQ(app->flags.promptHover, PromptHover::None);  // a running game: the board lies there
    app->game.board = Board{};
    MoveTo(testing::kYes);
    EXPECT_EQ(app->flags.promptHover, PromptHover::Yes);
    MoveTo(testing::kNo);
    EXPECT_EQ(app->flags.promptHover, PromptHover::No);
    MoveTo(kOffEverything);
    EXPECT_EQ(app->flags.promptHover, PromptHover::None);
}

TEST_F(ScreenTest, EveryPointerMoveOnAVersusGameShowsTheSeatsCursorAgain) {
    StartToMenu();
    app->game.seats[1].type = kSeatHuman;
    Click(testing::kVersusModeButton);
    Click(testing::kStartGame);
    ASSERT_EQ(app->game.state.currentSeat, 1);
    platform->cursors.clear();
    MoveTo({100, 100});
    MoveTo({101, 100});
    EXPECT_EQ(platform->cursors, (std::vector<int>{app->flags.currentCursor, app->flags.currentCursor}));
    Press(Key::Escape);
    EXPECT_EQ(app->flags.screenState, ScreenState::MainMenu);
    EXPECT_EQ(app->flags.currentCursor, Cursors::Arrow);
}

TEST_F(ScreenTest, MenuStyleButtonsFollowThePointer) {
    StartToMenu();
    MoveTo({48, 119});
    EXPECT_EQ(app->flags.hoverButton, LevelModeButton);
    MoveTo({146, 168});
    EXPECT_EQ(app->flags.hoverButton, VersusModeButton);
    MoveTo(kOffEverything);
    EXPECT_EQ(app->flags.hoverButton, NoMainMenuButton);

    Click(testing::kVersusModeButton);
    MoveTo(testing::kStartGame);
    EXPECT_EQ(app->flags.playerTypesHover, PlayerTypesButton::StartGame);
    MoveTo({400, 325});
    EXPECT_EQ(app->flags.playerTypesHover, PlayerTypesButton::MainMenu);
    MoveTo(kOffEverything);
    EXPECT_EQ(app->flags.playerTypesHover, PlayerTypesButton::None);

    Press(Key::Escape);
    Click(testing::kLevelModeButton);
    Click(kCheck);
    MoveTo({300, 320});
    EXPECT_TRUE(app->flags.summaryHover);
    MoveTo(kOffEverything);
    EXPECT_FALSE(app->flags.summaryHover);
}

TEST_F(ScreenTest, PointerMovesAndButtonPressesOnTheMenuPostponeTheAttractDemo) {
    StartToMenu();
    for (const Event::Kind kind : {Event::Kind::MouseMove, Event::Kind::RightDown, Event::Kind::LeftDown}) {
        platform->now += 20000;
        platform->Push(Event{kind, kOffEverything, {}, 0});
        Drain();
        EXPECT_EQ(app->timers.NextDeadline(), platform->now + 30000);
    }
}

}  // namespace
}  // namespace kobble
