// SPDX-License-Identifier: GPL-3.0-or-later
// The test platform: its virtual clock, its event queue and what it records.
#include <gtest/gtest.h>

#include <thread>

#include "platform/TestPlatform.h"
#include "platform_fixtures.h"

namespace kobble {
namespace {

using Kind = Event::Kind;

// Runs a TestPlatform through waits, queued events and recorded calls to pin down its simulated
// time: a wait does not sleep but moves the clock to its deadline, or to the next event if that is
// due sooner. Deadlines and PushAt times are absolute readings of that clock, not durations. The
// fixture builds a new platform for each test, so the clock starts at 0, and what a wait returns
// depends on where the earlier waits of the same test left it.
Event Make(Kind kind, Point point = {}, unsigned char ch = 0) {
    Event e;
    e.kind = kind;
    e.point = point;
    e.ch = ch;
    return e;
}

class TestPlatformTest : public ::testing::Test {
protected:
    testing::TempResourceDir res;
    // Built from res.Path(), so res must stay declared above it; members are destroyed in reverse
    // order, so res also outlives the platform.
    TestPlatform platform{res.Path()};
};

TEST_F(TestPlatformTest, DeadlinesMoveTheVirtualClockAtOnce) {
    platform.PlaySound("start.wav", false);
    int looked = 0;
    platform.afterWait = [&] { ++looked; };
    // The deadlines 500, 1000 ... 5000 each lie 500 past the last, so ten waits end at 5000.
    for (int i = 1; i <= 10; ++i) EXPECT_EQ(platform.WaitEvent(500u * i), std::nullopt);
    EXPECT_EQ(platform.Now(), 5000u);
    // Waits hold the time passed, not the deadline asked for: 1000 - 500 is recorded as 500.
    EXPECT_EQ(platform.waits, std::vector<int>(10, 500));
    EXPECT_EQ(looked, 10) << "a test looks at the screen after every wait";
    EXPECT_EQ(platform.sounds, (std::vector<TestPlatform::Sound>{{"start.wav", false, 0}}));

    EXPECT_EQ(platform.WaitEvent(35000), std::nullopt);
    EXPECT_EQ(platform.Now(), 35000u);
    EXPECT_EQ(platform.WaitEvent(1000), std::nullopt) << "a deadline in the past returns at once";
    EXPECT_EQ(platform.Now(), 35000u);
}

// A job's thread ends while the window waits: events due now still arrive, but the clock does not
// move on to the next one until the job's end has woken the wait.
TEST_F(TestPlatformTest, WhileAJobRunsTheClockStandsUntilItsEndWakesTheWait) {
    // Without a running job, the next wait for 1000 would jump to 300 and return this event.
    platform.PushAt(300, Make(Kind::LeftUp));
    platform.JobStarting();
    platform.Push(Make(Kind::Expose));
    EXPECT_EQ(platform.WaitEvent(1000)->kind, Kind::Expose) << "what is due now arrives while the job runs";
    std::jthread job;
    // The hook starts the thread from within the wait, so Wake may come before or after the wait
    // blocks; both must end it.
    platform.beforeWait = [&] { job = std::jthread([&] { platform.Wake(); }); };
    EXPECT_EQ(platform.WaitEvent(1000), std::nullopt) << "woken by the job's end";
    EXPECT_EQ(platform.Now(), 0u) << "the clock stood still";
    // Left in place, the hook would start another thread on the next wait and wake the platform a
    // second time.
    platform.beforeWait = nullptr;
    job.join();
    EXPECT_EQ(platform.wakes.load(), 1);
    const auto click = platform.WaitEvent(1000);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->kind, Kind::LeftUp);
    EXPECT_EQ(platform.Now(), 300u) << "with no job running the clock moves again";
}

TEST_F(TestPlatformTest, EventsArriveInOrderWhenTheClockReachesThem) {
    platform.PushAt(3000, Make(Kind::LeftUp, {5, 6}));
    platform.Push(Make(Kind::Expose));
    // Due at the same 3000 as the click, so the order of pushing decides which comes first.
    platform.PushAt(3000, Make(Kind::Char, {}, 'x'));

    EXPECT_EQ(platform.WaitEvent(std::nullopt)->kind, Kind::Expose);
    EXPECT_EQ(platform.PollEvent(), std::nullopt) << "the click is not due yet";
    EXPECT_EQ(platform.WaitEvent(1000), std::nullopt);
    EXPECT_EQ(platform.Now(), 1000u);
    const auto click = platform.WaitEvent(10000);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->kind, Kind::LeftUp);
    EXPECT_EQ(platform.Now(), 3000u) << "woken by the event, not the deadline";
    EXPECT_EQ(platform.PointerPosition(), (Point{5, 6}));
    EXPECT_EQ(platform.PollEvent()->ch, 'x');
    EXPECT_TRUE(platform.QueueEmpty());
}

TEST_F(TestPlatformTest, AnIdleLoopIsClosedInsteadOfWaitingForever) {
    EXPECT_EQ(platform.WaitEvent(std::nullopt)->kind, Kind::Close);
    platform.closeAt = 60000;
    EXPECT_EQ(platform.WaitEvent(30000), std::nullopt);
    // closeAt lies before this deadline, so the clock stops at 60000 instead of 90000.
    EXPECT_EQ(platform.WaitEvent(90000)->kind, Kind::Close);
    EXPECT_EQ(platform.Now(), 60000u);
}

TEST_F(TestPlatformTest, RecordsWhatTheGameShowsAndDoes) {
    platform.SetCursor(CursorId{143});
    platform.SetCursor(kStandardArrow);
    platform.ShowPointer(false);
    platform.ShowMessage("Text", "Title");
    EXPECT_TRUE(platform.OpenUrl("https://example.com/scores"));
    platform.openUrlSucceeds = false;
    EXPECT_FALSE(platform.OpenUrl("https://example.com/b"));
    // Moves the clock to 10, the time expected in the sound's record below.
    EXPECT_EQ(platform.WaitEvent(10), std::nullopt);
    platform.PlaySound("exit.wav", true);
    platform.Minimize();
    platform.CloseWindow();

    EXPECT_EQ(platform.cursors, (std::vector<CursorId>{CursorId{143}, kStandardArrow}));
    EXPECT_FALSE(platform.pointerShown);
    EXPECT_EQ(platform.pointerHidings, 1);
    EXPECT_EQ(platform.messages, (std::vector<TestPlatform::Message>{{"Text", "Title"}}));
    EXPECT_EQ(platform.urls, (std::vector<std::string>{"https://example.com/scores", "https://example.com/b"}));
    EXPECT_EQ(platform.sounds.back(), (TestPlatform::Sound{"exit.wav", true, 10}));
    EXPECT_EQ(platform.minimizes, 1);
    EXPECT_TRUE(platform.windowClosed);
    EXPECT_EQ(platform.WindowCanvas().PhysicalWidth(), ClientWidth);
}

}  // namespace
}  // namespace kobble
