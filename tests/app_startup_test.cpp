// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up, splash, main menu and exit on the test platform's virtual clock, with the real pictures.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <tuple>

#include "AppFixture.h"
#include "app/core/KeyTable.h"
#include "email/MailSender.h"
#include "platform/AtomicFile.h"
#include "scores/FileCodec.h"
#include "scores/SettingsFile.h"
#include "ui/MainMenu.h"

namespace kobble {
namespace {

using testing::ClickEvent;
using testing::ExposeEvent;
using testing::KeyEvent;

// Runs start-up, the splash, the main menu and the ways out on a platform whose clock moves only
// as the tests and the app's own waits move it. Most tests queue events, let the event loop work
// through them, and then read what the platform recorded: sounds with their start times, waits,
// message boxes, cursors and presents. Times are therefore compared exactly. The last three tests
// need no app: they give the menu's button regions, the accelerator table and the timers their
// input directly.
Event CtrlKey(char letter) { return KeyEvent(Key::Letter, letter, true); }

class StartupTest : public testing::AppTest {};

TEST_F(StartupTest, SplashPlaysStartSoundAndWaitsFiveSecondsInHalfSeconds) {
    StartToMenu();
    // Asserted, not expected, because the lines below index the first sound.
    ASSERT_EQ(platform->sounds.size(), 1u);
    EXPECT_EQ(platform->sounds[0].file, "start.wav");
    EXPECT_FALSE(platform->sounds[0].wait);
    EXPECT_EQ(platform->sounds[0].at, 0u);
    EXPECT_EQ(platform->presentsBeforeSound[0], 1) << "the splash is shown, then its sound starts";
    // Ten waits of 500 ms (the loop answers a close request the moment it arrives).
    EXPECT_EQ(platform->waits, std::vector<int>(10, 500));
    EXPECT_EQ(platform->now, 5000u);
    EXPECT_FALSE(app->pending.splash);
    EXPECT_FALSE(app->pending.menuNotYetShown);
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
    // The idle timer runs from the menu's drawing.
    EXPECT_TRUE(app->timers.IsRunning(AttractTimer));
}

TEST_F(StartupTest, MenuShowsEveryButtonBitmap) {
    StartToMenu();
    const Canvas& canvas = platform->WindowCanvas();
    const Point centres[] = {{48, 119}, {146, 168}, {239, 215}, {370, 218}, {474, 153},
                             {68, 258}, {521, 257}, {339, 33}, {558, 105}};
    // Black stands for a picture that was not drawn, so a sample point has to lie on a part of its
    // button that is not black.
    for (const Point p : centres) {
        EXPECT_NE(canvas.LogicalPixel(p.x, p.y), (Rgb{0, 0, 0})) << p.x << "," << p.y;
    }
}

TEST_F(StartupTest, SoundOffSplashIsSilentButStillWaits) {
    StartUp(*app);
    // Set between start-up and the first repaint: start-up loads the settings, and the repaint
    // plays the splash and its sound. StartToMenu would run through both before the option could
    // be changed.
    app->settings.options.soundOn = false;
    platform->Push(ExposeEvent());
    Drain();
    EXPECT_TRUE(platform->sounds.empty());
    EXPECT_EQ(platform->now, 5000u);
}

TEST_F(StartupTest, QuitButtonPlaysExitSoundToItsEndAndClosesTheWindow) {
    StartToMenu();
    platform->Push(ClickEvent({558, 104}));
    Drain();
    EXPECT_FALSE(app->running);
    EXPECT_TRUE(platform->windowClosed);
    ASSERT_EQ(platform->sounds.size(), 2u);
    // The time is still 5000, the end of the splash: nothing between the menu's appearance and the
    // exit sound takes time on the virtual clock.
    EXPECT_EQ(platform->sounds[1], (TestPlatform::Sound{"exit.wav", true, 5000}));
    EXPECT_EQ(platform->cursors.back(), Cursors::Arrow);
}

TEST_F(StartupTest, CtrlXExitsWithTheSound) {
    StartToMenu();
    platform->Push(CtrlKey('X'));
    Drain();
    EXPECT_FALSE(app->running);
    EXPECT_EQ(platform->sounds.back(), (TestPlatform::Sound{"exit.wav", true, 5000}));
}

TEST_F(StartupTest, DesktopCloseEndsWithoutTheSound) {
    StartUp(*app);
    platform->Push(ExposeEvent());
    // Queued right behind the repaint, so the request is already there when the splash begins its
    // waits. The start sound has been played by then, and it must stay the only one.
    platform->Push(Event{Event::Kind::Close, {}, {}, 0});
    RunEventLoop(*app);
    EXPECT_TRUE(platform->windowClosed);
    ASSERT_EQ(platform->sounds.size(), 1u);
    EXPECT_EQ(platform->sounds[0].file, "start.wav");
}

TEST_F(StartupTest, FirstStartCreatesDefaultSettingsAndEmptyScores) {
    StartUp(*app);
    // The whole file is compared, so a changed default, an added setting or a different order
    // shows up here.
    EXPECT_EQ(ReadWholeFile(DataDirectory() / kSettingsFileName), "1\n2\n1\n0\n4\n0\n1\n2\n3\n");
    // The seats in play drew new strategies; the file keeps the defaults.
    EXPECT_EQ(app->settings.versusSeats[kSeat1].kind, SeatKind::Human());
    for (Seat seat : SeatRange(2, 4)) EXPECT_TRUE(app->settings.versusSeats[seat].kind.IsComputer());
    const auto scoresFile = ReadWholeFile(DataDirectory() / kScoresFileName);
    ASSERT_TRUE(scoresFile.has_value());
    const auto block = decodeBlock(*scoresFile);
    ASSERT_TRUE(block.ok()) << block.reason().detail;
    // The decoded block holds text followed by zero bytes; the comparison below stops at the first
    // of them.
    const std::string text(block.value().begin(), block.value().begin() + 1023);
    std::string expected = "1\n\n";
    for (int part = 0; part < 4; ++part) {
        // Each entry already ends its own line, so this extra line end leaves one blank line
        // between two parts. In all that makes 3 + 4 * 10 * 9 + 3 = 366 characters, well within
        // the 1023 taken above.
        if (part > 0) expected += "\n";
        for (int entry = 0; entry < 10; ++entry) expected += "NONE\n0\n0\n";
    }
    EXPECT_EQ(text.substr(0, text.find('\0')), expected);
    EXPECT_EQ(app->names.playerName, "Wigglet");

    // A second start reads the file as it is: no new draw.
    Settings stored;
    EXPECT_FALSE(loadSettings(stored, DataDirectory() / kSettingsFileName).created);
}

// Attachment copies left for the desktop's mail program go at a start once a day old.
TEST_F(StartupTest, StartRemovesStaleMailCopies) {
    const std::filesystem::path copies = DataDirectory() / kMailCopiesFolder;
    for (const char* folder : {"mail-old", "mail-recent"}) {
        std::filesystem::create_directories(copies / folder);
        std::ofstream(copies / folder / "turn.kbl") << "turn";
    }
    const auto now = std::filesystem::file_time_type::clock::now();
    // The folder is aged only after its file has been written, because creating an entry in a
    // folder renews the folder's own time. One hour past the lifetime puts it over the limit,
    // while its neighbour keeps the present time.
    std::filesystem::last_write_time(copies / "mail-old", now - kMailCopyLifetime - std::chrono::hours(1));
    StartUp(*app);
    EXPECT_FALSE(std::filesystem::exists(copies / "mail-old"));
    EXPECT_TRUE(std::filesystem::exists(copies / "mail-recent" / "turn.kbl"));
}

TEST_F(StartupTest, ClickElsewhereOnTheMenuRestartsTheIdleTimerOnlyWithDemoMode) {
    StartToMenu();
    // Still before the idle timer's first deadline, 5000 + 30000 = 35000, so it has not fired when
    // the click comes. The click moves the deadline to 20000 + 30000 = 50000; a timer left alone
    // would still say 35000.
    platform->now = 20000;
    platform->Push(ClickEvent({300, 320}));
    Drain();
    EXPECT_EQ(app->timers.NextDeadline(), std::optional<std::uint64_t>(50000));
    app->settings.options.demoModeEnabled = false;
    platform->Push(ClickEvent({300, 320}));
    Drain();
    // The first click left the timer running, so the second one must have stopped it, not merely
    // failed to start it.
    EXPECT_FALSE(app->timers.IsRunning(AttractTimer));
}

TEST_F(StartupTest, CtrlFRearmsTheSplashForTheNextRepaint) {
    StartToMenu();
    platform->Push(CtrlKey('F'));
    // The key alone replays nothing; the splash comes with this repaint and takes its full five
    // seconds again, from 5000 to 10000.
    platform->Push(ExposeEvent());
    Drain();
    EXPECT_EQ(platform->sounds.back().file, "start.wav");
    EXPECT_EQ(platform->now, 10000u);
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
}

TEST_F(StartupTest, ColorDepthWarningsByBitsPerPixel) {
    const std::tuple<int, const char*> cases[] = {
        {1, "currently set to 16 colors."}, {4, "currently set to 16 colors."},
        {8, "currently set to 256 colors (8-bit color)."}, {16, nullptr}, {24, nullptr}, {32, nullptr}};
    for (const auto& [bits, phrase] : cases) {
        // The same app starts up once for each depth, so boxes from the case before must go or the
        // count below would be wrong.
        platform->messages.clear();
        platform->bitsPerPixel = bits;
        StartUp(*app);
        if (phrase == nullptr) {
            EXPECT_TRUE(platform->messages.empty()) << bits;
            // Depths without a warning stop here: there is no message to index and no phrase to
            // search for.
            continue;
        }
        ASSERT_EQ(platform->messages.size(), 1u) << bits;
        EXPECT_EQ(platform->messages[0].title, "ZORTA Kobble Color Depth Verification");
        EXPECT_NE(platform->messages[0].text.find(phrase), std::string::npos) << bits;
        EXPECT_EQ(platform->messages[0].text.find("Windows"), std::string::npos) << "a Linux desktop's words";
        EXPECT_EQ(app->screen, ScreenState::MainMenu);
    }
}

TEST(MainMenuRegions, PointsFallOnTheirButtonsEdgesIncluded) {
    const MainMenuRegions regions = BuildMainMenuRegions();
    // 0 means no button. The misses lie close to the edges: x = 13 still belongs to Level Mode's
    // button, x = 12 does not.
    const std::tuple<Point, int> cases[] = {
        {{13, 90}, LevelModeButton},    {{84, 149}, LevelModeButton},  {{12, 120}, 0},
        {{150, 160}, VersusModeButton}, {{105, 194}, 0},  // left of Versus Mode's slanted edge
        {{240, 220}, SplitScreenButton}, {{370, 220}, PracticeModeButton}, {{470, 150}, OptionsButton},
        {{36, 231}, 0},                 {{60, 260}, KobbleEmailButton}, {{520, 260}, TopScoresButton},
        {{340, 30}, CreditsButton},     {{558, 104}, QuitButton},      {{300, 320}, 0}};
    for (const auto& [p, button] : cases) EXPECT_EQ(MainMenuButtonAt(regions, p), button) << p.x << "," << p.y;
}

TEST(Accelerators, TableMapsKeysToCommands) {
    // The modifiers have to match exactly: S with the first flag alone switches the sound, with
    // all three it is the secret command, and with the first and third it is nothing.
    const std::tuple<KeyPress, std::optional<Command>> cases[] = {
        {{Key::Letter, 'X', true, false, false}, Command::Exit},
        {{Key::Letter, 'S', true, false, false}, Command::ToggleSound},
        {{Key::Letter, 'S', true, true, true}, Command::Secret},
        {{Key::Letter, 'S', true, false, true}, std::nullopt},
        {{Key::Letter, 'X', false, false, false}, std::nullopt},
        {{Key::Escape, 0, false, false, false}, Command::Escape},
        {{Key::KeypadEnter, 0, false, false, false}, Command::Enter},
        {{Key::Minus, 0, true, false, false}, Command::Minimize},
        {{Key::KeypadMinus, 0, true, false, false}, Command::MinimizeKeypad},
        {{Key::F1, 0, false, false, false}, Command::Help},
    };
    for (const auto& [key, command] : cases) EXPECT_EQ(AcceleratorCommand(key), command) << key.letter;
}

TEST(Timers, LateTicksMergeAndRestartFromNow) {
    // Timers has no clock of its own; each call that needs the time is given it, so the test can
    // jump about freely.
    Timers timers;
    timers.Start(DemoStepTimer, 250, 0);
    timers.Start(AttractTimer, 30000, 0);
    EXPECT_EQ(timers.NextDeadline(), std::optional<std::uint64_t>(250));
    EXPECT_TRUE(timers.TakeDue(100).empty());
    EXPECT_EQ(timers.TakeDue(1000), std::vector<TimerId>{DemoStepTimer});  // four intervals late: one tick
    // Counted from the moment the tick was taken, 1000 + 250, not from the missed deadline at 250,
    // so a late loop does not get a burst of ticks to catch up on.
    EXPECT_EQ(timers.NextDeadline(), std::optional<std::uint64_t>(1250));
    timers.Start(DemoStepTimer, 250, 1100);  // restarting a running timer restarts its interval
    EXPECT_EQ(timers.NextDeadline(), std::optional<std::uint64_t>(1350));
    timers.Stop(DemoStepTimer);
    // Stopping a timer that is not running changes nothing; the other timer keeps its deadline
    // from the start, 0 + 30000.
    timers.Stop(DemoStepTimer);
    EXPECT_EQ(timers.NextDeadline(), std::optional<std::uint64_t>(30000));
}

}  // namespace
}  // namespace kobble
