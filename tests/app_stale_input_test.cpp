// SPDX-License-Identifier: GPL-3.0-or-later
// Input made during sequences: what each wait keeps or drops, clicks and keys during moves and the
// Level Summary, and a close request or Ctrl+X ending the program as it arrives during any wait.
#include <gtest/gtest.h>

#include <algorithm>

#include "PieceNames.h"
#include "GameScreenFixture.h"
#include "app/core/Waits.h"
#include "computer/Versus.h"
#include "rules/Levels.h"
#include "rules/Move.h"
#include "ui/Layout.h"

namespace kobble {
namespace {

using testing::ClickEvent;
using testing::KeyEvent;
using testing::MoveEvent;

Event Mouse(Event::Kind kind, Point p) { return Event{kind, p, {}, 0}; }
Event CloseEvent() { return Event{Event::Kind::Close, {}, {}, 0}; }
Event CtrlX() { return KeyEvent(Key::Letter, 'X', true); }

class StaleInputTest : public testing::FlowTest {
protected:
    // One wait as a sequence of its own, run by the event loop to its end.
    WaitReport RunWait(int ms, StaleInput policy) {
        WaitReport report;
        Play(*app, Waited(*app, ms, policy, report));
        while (app->sequences.Running() && HandleNextEvent(*app)) {
        }
        return report;
    }

private:
    static Sequence Waited(App& app, int ms, StaleInput policy, WaitReport& report) {
        report = co_await Pause(app, ms, policy);
    }
};

struct PolicyCase {
    StaleInput policy;
    int dropped;
    std::vector<Event::Kind> kept;
};

TEST_F(StaleInputTest, EachPolicyKeepsOrDropsWhatArrivedAndMergesPointerMoves) {
    using K = Event::Kind;
    const PolicyCase cases[] = {
        {StaleInput::Keep, 0, {K::LeftDown, K::LeftUp, K::MouseMove, K::KeyDown, K::Char, K::Expose, K::RightUp}},
        {StaleInput::DropClicks, 3, {K::MouseMove, K::KeyDown, K::Char, K::Expose}},
        {StaleInput::DropClicksAndKeys, 5, {K::MouseMove, K::Expose}},
    };
    for (const PolicyCase& c : cases) {
        app->heldInput.events.clear();
        platform->PushAt(platform->now + 10, Mouse(K::LeftDown, {5, 5}));
        platform->PushAt(platform->now + 10, ClickEvent({5, 5}));
        platform->PushAt(platform->now + 20, MoveEvent({6, 6}));
        platform->PushAt(platform->now + 20, MoveEvent({7, 7}));
        platform->PushAt(platform->now + 30, KeyEvent(Key::Escape));
        platform->PushAt(platform->now + 30, testing::CharEvent('a'));
        platform->PushAt(platform->now + 40, testing::ExposeEvent());
        platform->PushAt(platform->now + 40, testing::ExposeEvent());
        platform->PushAt(platform->now + 40, Mouse(K::RightUp, {8, 8}));
        const WaitReport report = RunWait(120, c.policy);
        std::vector<K> kept;
        for (const Event& e : app->heldInput.events) kept.push_back(e.kind);
        EXPECT_EQ(kept, c.kept) << static_cast<int>(c.policy);
        EXPECT_EQ(report.dropped, c.dropped) << static_cast<int>(c.policy);
        const auto move = std::find_if(app->heldInput.events.begin(), app->heldInput.events.end(),
                                       [](const Event& e) { return e.kind == K::MouseMove; });
        ASSERT_NE(move, app->heldInput.events.end());
        EXPECT_EQ(move->point, (Point{7, 7})) << "moves merge into the last position";
    }
}

// The loop sleeps through a wait with nothing arriving: one frame shown, and the sequence goes on at
// its deadline exactly.
TEST_F(StaleInputTest, AWaitEndsAtItsDeadlineOnTheGameClockWithoutWakingMeanwhile) {
    const int presents = platform->presents;
    RunWait(130, StaleInput::Keep);
    EXPECT_EQ(platform->now, 130u);
    EXPECT_EQ(platform->presents - presents, 2) << "the frame as the wait began, and as it ended";
    EXPECT_FALSE(app->sequences.Running());
}

// The game after exactly one move on the group at the bottom of column 1.
Game AfterOneMove(Game game) {
    NullMoveView quiet;
    HandleBoardClick(game, {GameMode::Practice, kSeat1, kShownMoveFrames, false}, quiet, {1, kPlaySize});
    HandleBoardClick(game, {GameMode::Practice, kSeat1, kShownMoveFrames, false}, quiet, {1, kPlaySize});
    return game;
}

struct ClickTimingCase {
    const char* name;
    std::vector<std::uint64_t> clickTimes;  // after the first click, in ms
};

// Six fast clicks on one cell make one move: the second click, queued while the selection grew,
// removes the group; the rest, queued then or during the removal, were aimed at pieces that fell.
TEST_F(StaleInputTest, ClicksQueuedDuringARemovalAreDroppedAndTheOneQueuedDuringTheSelectionActs) {
    const ClickTimingCase cases[] = {
        {"six clicks during the selection's growth", {10, 20, 30, 40, 50}},
        {"the second after the growth, four during the removal", {400, 450, 480, 500, 520}},
    };
    for (const ClickTimingCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartToMenu();
        Click(testing::kPracticeModeButton);
        app->practice.game.board = testing::FiveComboBoard();
        const Game expected = AfterOneMove(app->practice.game);
        const std::uint64_t start = platform->now;
        platform->Push(ClickEvent(testing::kColumnOneBottom));
        for (std::uint64_t t : c.clickTimes) platform->PushAt(start + t, ClickEvent(testing::kColumnOneBottom));
        Drain();
        EXPECT_EQ(app->practice.game.board, expected.board);
        EXPECT_EQ(app->practice.game.state, expected.state);
        TearDown();
        SetUp();
    }
}

// Keys are kept through a move: Escape pressed during the removal leaves the game afterwards (once
// the player has said Yes: the run has points); a pointer move is kept too, so the hover is right
// (here the Check button lights).
TEST_F(StaleInputTest, AKeyAndAPointerMoveQueuedDuringARemovalStillAct) {
    StartToMenu();
    Click(testing::kLevelModeButton);
    app->level.game.board = testing::FiveComboBoard();
    Click(testing::kColumnOneBottom);
    platform->PushAt(platform->now + 50, MoveEvent({460, 167}));
    Click(testing::kColumnOneBottom);
    EXPECT_EQ(PieceAt(app->level.game.board, {5, kPlaySize}), DigitPiece(2 + 6 % 3)) << "the move was made";
    EXPECT_TRUE(app->views.checkButtonLit);

    Click(testing::kColumnOneBottom);
    platform->PushAt(platform->now + 50, KeyEvent(Key::Escape));
    platform->replies.push_back(TestPlatform::Reply::Yes);
    Click(testing::kColumnOneBottom);
    EXPECT_EQ(platform->questions.size(), 1u);
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
}

// The verdict's end brings up the next level or the prompt: a key or click made meanwhile would act
// on a screen the player has not seen, so every one of them is dropped.
TEST_F(StaleInputTest, KeysAndClicksDuringTheLevelSummaryAreDropped) {
    StartToMenu();
    Click(testing::kLevelModeButton);
    app->level.game.board = testing::OneColourBoard(Orange);
    Click(testing::kColumnOneBottom);
    const std::uint64_t summaryStart = platform->now;  // the removal of 100 pieces has no pauses
    platform->PushAt(summaryStart + 1000, KeyEvent(Key::Escape));
    platform->PushAt(summaryStart + 2000, Mouse(Event::Kind::LeftDouble, testing::kColumnOneBottom));
    platform->PushAt(summaryStart + 2000, ClickEvent(testing::kColumnOneBottom));
    platform->PushAt(summaryStart + 3000, testing::CharEvent('q'));
    Click(testing::kColumnOneBottom);
    EXPECT_EQ(app->screen, ScreenState::LevelGame);
    EXPECT_EQ(app->level.game.state.level, 2);
    EXPECT_EQ(FindSelectedPiece(app->level.game.board), Empty) << "no click reached the new board";
    EXPECT_TRUE(app->heldInput.events.empty());
}

struct EndingCase {
    const char* name;
    Event event;
    bool exitSound;
};

// Four computers play a long game inside one click; a close request or Ctrl+X ends it at the next
// step of whatever wait is running, and the game is left unfinished.
TEST_F(StaleInputTest, ACloseRequestOrCtrlXDuringAComputerRunEndsItAtTheNextStep) {
    const EndingCase cases[] = {{"close request", CloseEvent(), false}, {"Ctrl+X", CtrlX(), true}};
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartToMenu();
        app->settings.versusSeats.playerCount = 4;
        for (Seat s : AllSeats()) app->settings.versusSeats[s].kind = SeatKind::Computer(kStrategies[s.Index()]);  // strategy k on seat k
        Click(testing::kVersusModeButton);
        const std::uint64_t closeAt = platform->now + 3000;
        platform->PushAt(closeAt, c.event);
        Click(testing::kStartGame);
        EXPECT_FALSE(app->running);
        EXPECT_TRUE(platform->windowClosed);
        EXPECT_EQ(platform->now, closeAt) << "the close is answered as it arrives";
        EXPECT_FALSE(IsVersusGameOver(app->versus.game)) << "the game was cut short";
        EXPECT_EQ(!platform->sounds.empty() && platform->sounds.back().file == "exit.wav", c.exitSound);
        TearDown();
        SetUp();
    }
}

TEST_F(StaleInputTest, ACloseRequestDuringTheSplashEndsItAtOnce) {
    StartUp(*app);
    platform->Push(testing::ExposeEvent());
    platform->PushAt(1234, CloseEvent());
    Drain();
    EXPECT_FALSE(app->running);
    EXPECT_TRUE(platform->windowClosed);
    EXPECT_EQ(platform->now, 1234u);
}

}  // namespace
}  // namespace kobble
