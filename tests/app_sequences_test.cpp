// SPDX-License-Identifier: GPL-3.0-or-later
// The window during every kind of sequence: an expose shows the current frame at once, and a close
// ends the program as it arrives, with the running sequence dropped and nothing of the player's lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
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
    // The window's event that arrives 1 ms into the first wait of a sequence at which `inside` holds.
    void ArriveDuring(const std::function<bool()>& inside, Event::Kind kind) {
        ArriveDuring(inside, std::vector<Event>{Event{kind, {}, {}, 0}});
    }
    // The player's events, arriving together 1 ms into that wait. Meanwhile `waiting` and `shown` take
    // what the window shows as the loop waits: the last frame before the events, and the first after.
    void ArriveDuring(const std::function<bool()>& inside, const std::vector<Event>& events) {
        platform->beforeWait = [this, inside, events] {
            if (!arrivedAt && app->sequences.Running() && inside()) {
                arrivedAt = platform->now + 1;
                for (const Event& e : events) platform->PushAt(*arrivedAt, e);
            }
            if (!arrivedAt || shown) return;
            (platform->now < *arrivedAt ? waiting : shown) = CanvasPixels(platform->WindowCanvas());
        };
    }
    // Runs the loop until the event has come and everything it led to has been handled.
    void RunPastArrival() {
        platform->closeAt = platform->now + 200000;  // an idle loop ends, whatever happens
        do {
            NoteHeldAtTheEnd();
        } while (!(arrivedAt && platform->now > *arrivedAt && !Busy(*app) && platform->QueueEmpty()) &&
                 HandleNextEvent(*app));
        platform->afterWait = nullptr;
        platform->beforeWait = nullptr;
    }
    // `held`: what the game holds for afterwards once the sequences running when the events came have
    // ended, before any of it is handled (nothing when the events came after them).
    void NoteHeldAtTheEnd() {
        if (!arrivedAt || platform->now < *arrivedAt || app->sequences.Running() || heldNoted) return;
        heldNoted = true;
        if (!platform->QueueEmpty()) return;
        held.emplace();
        for (const Event& e : app->heldInput.events) held->push_back(e.kind);
    }
    // A fresh game for the next case.
    void Restart() {
        TearDown();
        SetUp();
        arrivedAt.reset();
        waiting.reset();
        shown.reset();
        held.reset();
        heldNoted = false;
    }
    ScoreTables Stored() const {
        ScoreTables tables;
        loadScores(tables, DataDirectory() / kScoresFileName);
        return tables;
    }
    std::optional<std::uint64_t> arrivedAt;
    std::optional<std::vector<Rgb>> waiting;
    std::optional<std::vector<Rgb>> shown;
    std::optional<std::vector<Event::Kind>> held;
    bool heldNoted = false;
};

struct SequenceCase {
    const char* name;
    // Brings the game to where the sequence starts and queues the input that starts it.
    std::function<void(SequencesTest&)> start;
    // Whether the sequence of the case is the one running now.
    std::function<bool(SequencesTest&)> inside;
};

const SequenceCase kCases[] = {
    {"a selection growing",
     [](SequencesTest& t) {
         t.StartToMenu();
         t.Click(testing::kPracticeModeButton);
         t.app->practice.game.board = testing::FiveComboBoard();
         t.platform->Push(testing::ClickEvent(testing::kColumnOneBottom));
     },
     [](SequencesTest& t) { return PieceAt(t.app->practice.game.board, {1, kPlaySize}) == Orange.Selected(); }},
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
        Restart();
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
        Restart();
    }
}

// Off the board and every button of the screens the cases show.
constexpr Point kNowhere{590, 5};

// What each kind of sequence does with a click and a key made during it.
struct InputCase {
    const char* name;  // of the sequence, as in kCases
    bool clickKept;
    bool keyKept;
};

// A click and a key made during a sequence are held and handled once it has ended, or dropped:
// clicks are dropped where the board or the screen changes under the pointer, keys only where the
// sequence's end brings up a screen the player has not seen.
TEST_F(SequencesTest, AClickAndAKeyDuringASequenceAreHandledAfterwardsOrDroppedAsTheSequenceSays) {
    const InputCase expected[] = {
        {"a selection growing", true, true}, {"a removal", false, true}, {"the Level Summary", false, false},
        {"a computer's glide", false, true}, {"the splash", true, true},  {"a demo", false, true},
    };
    ASSERT_EQ(std::size(expected), std::size(kCases));
    for (std::size_t i = 0; i < std::size(kCases); ++i) {
        const SequenceCase& c = kCases[i];
        SCOPED_TRACE(c.name);
        ASSERT_STREQ(expected[i].name, c.name);
        c.start(*this);
        ArriveDuring([&] { return c.inside(*this); }, {testing::ClickEvent(kNowhere), testing::KeyEvent(Key::Other)});
        RunPastArrival();
        ASSERT_TRUE(held) << "the sequence went on after the input arrived";
        const auto has = [&](Event::Kind kind) { return std::find(held->begin(), held->end(), kind) != held->end(); };
        EXPECT_EQ(has(Event::Kind::LeftUp), expected[i].clickKept);
        EXPECT_EQ(has(Event::Kind::KeyDown), expected[i].keyKept);
        Restart();
    }
}

}  // namespace
}  // namespace kobble
