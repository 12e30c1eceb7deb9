// SPDX-License-Identifier: GPL-3.0-or-later
// The window during every kind of sequence: an expose shows the current frame at once, and a close
// ends the program as it arrives, with the running sequence dropped and nothing of the player's lost.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "PieceNames.h"
#include "GameScreenFixture.h"
#include "rules/Levels.h"
#include "scores/ScoresFile.h"

namespace kobble {
namespace {

using testing::CanvasPixels;

class SequencesTest : public testing::FlowTest {
public:
    using AppTest::app;
    using AppTest::Click;
    using AppTest::platform;
    using AppTest::StartToMenu;

protected:
    // The window's event that arrives 1 ms into the first wait at which `inside` holds.
    void ArriveDuring(const std::function<bool()>& inside, Event::Kind kind) {
        platform->afterWait = [this, inside, kind] {
            if (arrivedAt || !app->sequences.Running() || !inside()) return;
            arrivedAt = platform->now + 1;
            platform->PushAt(*arrivedAt, Event{kind, {}, {}, 0});
        };
        // What the window shows as the loop waits: the last frame before the event, and the first after.
        platform->beforeWait = [this] {
            if (!arrivedAt || shown) return;
            (platform->now < *arrivedAt ? waiting : shown) = CanvasPixels(platform->WindowCanvas());
        };
    }
    // Runs the loop until the event has come and everything it led to has been handled.
    void RunPastArrival() {
        platform->closeAt = platform->now + 200000;  // an idle loop ends, whatever happens
        while (!(arrivedAt && platform->now > *arrivedAt && !Busy(*app) && platform->QueueEmpty()) &&
               HandleNextEvent(*app)) {
        }
        platform->afterWait = nullptr;
        platform->beforeWait = nullptr;
    }
    ScoreTables Stored() const {
        ScoreTables tables;
        loadScores(tables, DataDirectory() / kScoresFileName);
        return tables;
    }
    std::optional<std::uint64_t> arrivedAt;
    std::optional<std::vector<Rgb>> waiting;
    std::optional<std::vector<Rgb>> shown;
};

struct SequenceCase {
    const char* name;
    // Brings the game to where the sequence starts and queues the input that starts it.
    std::function<void(SequencesTest&)> start;
    // Whether the sequence of the case is the one running now.
    std::function<bool(SequencesTest&)> inside;
};

const SequenceCase kCases[] = {
    {"a removal",
     [](SequencesTest& t) {
         t.StartToMenu();
         t.Click(testing::kPracticeModeButton);
         t.app->practice.game.board = testing::FiveComboBoard();
         t.Click(testing::kColumnOneBottom);
         t.platform->Push(testing::ClickEvent(testing::kColumnOneBottom));
     },
     // The rules have played the move at once; the screen is still showing it.
     [](SequencesTest& t) { return PieceAt(t.app->practice.game.board, {1, kPlaySize}) != Orange.Selected(); }},
    {"the Level Summary",
     [](SequencesTest& t) {
         t.StartToMenu();
         t.Click(testing::kLevelModeButton);
         t.app->level.game.board = testing::OneColourBoard(Orange);
         t.Click(testing::kColumnOneBottom);
         t.platform->Push(testing::ClickEvent(testing::kColumnOneBottom));
     },
     [](SequencesTest& t) { return t.app->screen == ScreenState::LevelSummary; }},
    {"a computer's glide",
     [](SequencesTest& t) {
         t.StartToMenu();
         t.app->settings.versusSeats[kSeat1].kind = SeatKind::Computer(Strategy::Greedy);
         t.Click(testing::kVersusModeButton);
         t.platform->Push(testing::ClickEvent(testing::kStartGame));
     },
     // The system pointer is hidden while the glide draws its own.
     [](SequencesTest& t) { return !t.platform->pointerShown; }},
    {"the splash",
     [](SequencesTest& t) {
         StartUp(*t.app);
         t.platform->Push(testing::ExposeEvent());
     },
     [](SequencesTest& t) { return t.app->pending.menuNotYetShown; }},
    {"a demo",
     [](SequencesTest& t) {
         t.StartToMenu();
         // The idle menu's next item is the gameplay demo.
         t.app->attract.item = static_cast<AttractItem>(static_cast<int>(AttractItem::GameplayDemo) - 1);
     },
     [](SequencesTest& t) { return t.app->screen == ScreenState::Demo && t.app->attract.demoTick > 2; }},
};

TEST_F(SequencesTest, AnExposeDuringASequenceShowsTheCurrentFrameAtOnce) {
    for (const SequenceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        c.start(*this);
        ArriveDuring([&] { return c.inside(*this); }, Event::Kind::Expose);
        const int presents = platform->presents;
        RunPastArrival();
        ASSERT_TRUE(arrivedAt) << "the sequence ran";
        ASSERT_TRUE(waiting && shown);
        EXPECT_EQ(*shown, *waiting) << "the frame as it stood, not a repaint from the game's state";
        EXPECT_GT(platform->presents, presents);
        TearDown();
        SetUp();
        arrivedAt.reset();
        waiting.reset();
        shown.reset();
    }
}

TEST_F(SequencesTest, ACloseDuringASequenceEndsTheProgramAsItArrivesAndKeepsTheScores) {
    for (const SequenceCase& c : kCases) {
        SCOPED_TRACE(c.name);
        c.start(*this);
        const ScoreTables stored = Stored();
        ArriveDuring([&] { return c.inside(*this); }, Event::Kind::Close);
        RunPastArrival();
        ASSERT_TRUE(arrivedAt) << "the sequence ran";
        EXPECT_FALSE(app->running);
        EXPECT_TRUE(platform->windowClosed);
        EXPECT_EQ(platform->now, *arrivedAt) << "ended as the close arrived";
        EXPECT_FALSE(app->sequences.Running()) << "the running sequence was dropped";
        EXPECT_EQ(Stored(), stored);
        EXPECT_TRUE(platform->messages.empty());
        TearDown();
        SetUp();
        arrivedAt.reset();
        waiting.reset();
        shown.reset();
    }
}

}  // namespace
}  // namespace kobble
