// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen, the shortcut keys, the split-screen notice and the accelerator commands, on
// the test platform: the option rows and their animations, the saving points, the hover of each
// text button, Escape, and what Ctrl+C, Ctrl+D, Ctrl+A, Ctrl+H, Ctrl+V and Ctrl+I do.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "GameScreenFixture.h"
#include "platform/DataDirectory.h"
#include "ui/Layout.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

using testing::kPracticeModeButton;

using testing::kOptionsButton;
using testing::kSplitScreenButton;
using testing::kViewShortcutKeys;

// Points the tests click or hover, as {x, y} on the window. In the option rows x = 350 hits the
// first choice and x = 470 the second, but the speed row's second word is clicked at 490. A layout
// change that moves a button past its point breaks the tests here.
constexpr Point kSoundOff{470, 85};
constexpr Point kFast{350, 228};
constexpr Point kNormal{490, 228};
constexpr Point kReturnToMenu{297, 310};
constexpr Point kShortcutReturn{297, 316};
constexpr Point kNoticeReturn{297, 300};
// A resting place that no text button under test covers. The hover test moves here to unlight a
// button, and one pixel further down to make a move that changes nothing.
constexpr Point kOffEverything{590, 5};
// A marker colour for filling an area before a move. Untouched() needs every pixel of the area to
// keep it, so it works as long as drawing a button never yields this exact near-black.
constexpr Rgb kSentinel{1, 2, 3};

// The using declarations make the fixture's names public. The case tables hold lambdas taking an
// OptionsTest&, and a TEST_F body belongs to a derived class, which C++ does not let reach
// protected members through a reference to its base.
class OptionsTest : public testing::FlowTest {
public:
    using AppTest::app;
    using AppTest::Click;
    using AppTest::platform;
    using FlowTest::MoveTo;
    using FlowTest::Press;

    void Ctrl(char letter) { Press(Key::Letter, letter, true); }

    // Reads the settings file as raw bytes, so that two snapshots can be compared for a save. A
    // file that does not exist gives an empty string, so a first save also counts as a change.
    std::string SettingsBytes() const {
        std::ifstream in(app->config.dataDirectory / kSettingsFileName, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // Every sleep the game has taken since the last call.
    std::vector<int> TakeSleeps() {
        // Swapping with an empty vector hands over the log and clears it in one step. Tests call
        // this once and drop the result to forget the pauses of the steps that led up to the one
        // being measured.
        std::vector<int> taken;
        taken.swap(platform->waits);
        return taken;
    }

    // One pixel of exactly this colour is enough. The right and bottom edges are excluded, so an
    // empty rectangle gives false.
    bool HasColour(Rect area, Rgb colour) const {
        const Canvas& canvas = platform->WindowCanvas();
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                if (canvas.LogicalPixel(x, y) == colour) return true;
        return false;
    }

    // Nothing has been drawn over the sentinel colour filled into the area.
    bool Untouched(Rect area) const { return testing::AllOfColour(platform->WindowCanvas(), area, kSentinel); }

    // Whether a piece drawn in the square at `at` is white (as much blue as red) or coloured.
    bool WhitePieceAt(Point at) const {
        // Sums both channels over the whole square, so shading inside the piece does not decide
        // the answer. Blue must exceed 80% of red: a white pixel of 255 and 255 gives 2550 > 2040
        // and passes, while an orange one with no blue gives 0 and fails. An all-black square
        // fails on red > 0.
        long red = 0;
        long blue = 0;
        for (int y = at.y; y < at.y + CellSize; ++y)
            for (int x = at.x; x < at.x + CellSize; ++x) {
                red += platform->WindowCanvas().LogicalPixel(x, y).r;
                blue += platform->WindowCanvas().LogicalPixel(x, y).b;
            }
        return red > 0 && blue * 10 > red * 8;
    }
};

// The parentheses matter: braces would build a list of the two numbers instead of count copies of
// ms. A negative count would turn into a huge size.
std::vector<int> Repeated(int count, int ms) { return std::vector<int>(static_cast<std::size_t>(count), ms); }

// Takes the first list by value, so the caller's copy stays as it was while this one grows.
std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The Sound row's letters after the O: "N" of "  N", "FF" of "  FF".
constexpr Rect kSoundOnLetters{356, 73, 380, 110};
constexpr Rect kSoundOffLetters{470, 72, 500, 109};
// Rows are picked by index: 0 is Sound here and 3 is the speed row further down, so reordering
// OptionRows means changing both.
const OptionRowPlaces& kSoundRow = OptionRows[0];

TEST_F(OptionsTest, OpeningDrawsTheChoicesInForceAndPacesTitleAndPiecesBySpeed) {
    for (const bool fast : {false, true}) {
        SCOPED_TRACE(fast ? "fast" : "normal");
        StartToMenu();
        // Set directly in memory once the menu is up, so the opening is measured at this speed
        // without a click on the speed row and its own pauses.
        app->settings.options.fastAnimation = fast;
        TakeSleeps();
        Click(kOptionsButton);
        EXPECT_EQ(app->screen, ScreenState::Options);
        // The first 43 pauses stay at 8 ms whatever the speed, and the second 43 follow it. That
        // is 344 + 301 = 645 ms at normal speed and 344 + 86 = 430 ms at fast.
        EXPECT_EQ(TakeSleeps(), Joined(Repeated(43, 8), Repeated(43, fast ? 2 : 7)));
        // Sound on: "  N" and its O white, "  FF" orange.
        EXPECT_TRUE(HasColour(kSoundOnLetters, TextColour::White));
        EXPECT_TRUE(HasColour(kSoundOffLetters, TextColour::Orange));
        EXPECT_TRUE(WhitePieceAt(kSoundRow.firstPiece));
        EXPECT_FALSE(WhitePieceAt(kSoundRow.secondPiece));
        // A repaint plays the opening again, nothing lit.
        MoveTo(kReturnToMenu);
        Repaint();
        // The pointer still rests on the button it was moved to, so it is the repaint that must
        // have cleared the hover.
        EXPECT_EQ(app->views.optionsHover, OptionsScreenButton::None);
        // The log was not emptied between the move and the repaint, so an exact match also shows
        // that lighting the button took no pause.
        EXPECT_EQ(TakeSleeps(), Joined(Repeated(43, 8), Repeated(43, fast ? 2 : 7)));
        // Each pass needs a fresh app, so the fixture is torn down and set up by hand. The order
        // leaves one set-up open at the end, which gtest's own TearDown closes.
        TearDown();
        SetUp();
    }
}

TEST_F(OptionsTest, AClickOnTheOtherChoiceChangesTheRowAndOnTheChoiceInForceDoesNothing) {
    struct Case {
        const char* name;
        Point at;
        std::function<bool(const Options&)> changed;
    };
    // The second choice of each of the first three rows. The speed row is left out because it
    // fades in 41 steps, not 52, and has its own test below.
    const Case cases[] = {
        {"sound off", {470, 85}, [](const Options& o) { return !o.soundOn; }},
        {"credits still", {470, 130}, [](const Options& o) { return o.creditsAnimation == CreditsAnimation::Still; }},
        {"demo off", {470, 175}, [](const Options& o) { return !o.demoModeEnabled; }},
    };
    for (const bool fast : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (fast ? " fast" : " normal"));
            StartToMenu();
            app->settings.options.fastAnimation = fast;
            Click(kOptionsButton);
            // A copy, not a reference, since the clicks below change the live options.
            const Options before = app->settings.options;
            // Compares field by field. An option added later has to be added here too, or a stray
            // change to it goes unnoticed.
            const auto same = [&before](const Options& o) {
                return o.soundOn == before.soundOn && o.creditsAnimation == before.creditsAnimation &&
                       o.demoModeEnabled == before.demoModeEnabled && o.fastAnimation == before.fastAnimation;
            };
            const auto screen = testing::CanvasPixels(platform->WindowCanvas());
            TakeSleeps();
            Click(c.at);
            EXPECT_TRUE(c.changed(app->settings.options));
            // 52 pauses make 364 ms at normal speed and 104 ms at fast.
            EXPECT_EQ(TakeSleeps(), Repeated(52, fast ? 2 : 7));
            EXPECT_FALSE(testing::CanvasPixels(platform->WindowCanvas()) == screen);
            // The same choice again: nothing changes, nothing is drawn, no pause.
            const auto changed = testing::CanvasPixels(platform->WindowCanvas());
            Click(c.at);
            EXPECT_TRUE(c.changed(app->settings.options));
            EXPECT_TRUE(TakeSleeps().empty());
            EXPECT_TRUE(testing::CanvasPixels(platform->WindowCanvas()) == changed);
            // And back by the first choice.
            Click({350, c.at.y});
            // Checks all four options and not just the clicked one, so a click that also altered
            // another row for good would fail here.
            EXPECT_TRUE(same(app->settings.options));
            TearDown();
            SetUp();
        }
    }
}

TEST_F(OptionsTest, SoundOffTurnsItsRowWhiteOnOffAndOrangeOnOn) {
    StartToMenu();
    Click(kOptionsButton);
    Click(kSoundOff);
    EXPECT_TRUE(HasColour(kSoundOnLetters, TextColour::Orange));
    EXPECT_TRUE(HasColour(kSoundOffLetters, TextColour::White));
    // Both pieces are checked because a change must redraw both halves of the row: the choice left
    // turns coloured as the new one turns white.
    EXPECT_FALSE(WhitePieceAt(kSoundRow.firstPiece));
    EXPECT_TRUE(WhitePieceAt(kSoundRow.secondPiece));
}

TEST_F(OptionsTest, SpeedWordsFadeQuicklyTowardsFastAndSlowlyTowardsNormal) {
    StartToMenu();
    Click(kOptionsButton);
    const Rect fastWord = OptionRows[3].firstText;
    const Rect normalWord = OptionRows[3].secondText;
    EXPECT_TRUE(HasColour(normalWord, TextColour::White));
    TakeSleeps();
    Click(kNormal);  // already in force
    EXPECT_TRUE(TakeSleeps().empty());
    Click(kFast);
    EXPECT_TRUE(app->settings.options.fastAnimation);
    // The fade runs at the pace of the speed just chosen, not the one being left: 41 × 2 = 82 ms
    // towards fast, and 41 × 7 = 287 ms back towards normal.
    EXPECT_EQ(TakeSleeps(), Repeated(41, 2));
    EXPECT_TRUE(HasColour(fastWord, TextColour::White));
    // The losing word of this row goes to TextBlue, unlike the Sound letters, which go to orange.
    EXPECT_TRUE(HasColour(normalWord, TextColour::TextBlue));
    Click(kNormal);
    EXPECT_FALSE(app->settings.options.fastAnimation);
    EXPECT_EQ(TakeSleeps(), Repeated(41, 7));
    EXPECT_TRUE(HasColour(normalWord, TextColour::White));
    // Ctrl+A does the same on the options screen, and the new pacing applies at once.
    Ctrl('A');
    EXPECT_TRUE(app->settings.options.fastAnimation);
    EXPECT_EQ(TakeSleeps(), Repeated(41, 2));
    Click(kSoundOff);
    // An ordinary row now takes 2 ms a step, which shows that the speed set by key governs the
    // other rows as well.
    EXPECT_EQ(TakeSleeps(), Repeated(52, 2));
}

TEST_F(OptionsTest, OptionKeysToggleOnEveryScreenAndRedrawTheRowOnTheOptionsScreen) {
    StartToMenu();
    Ctrl('S');
    Ctrl('Z');
    EXPECT_FALSE(app->settings.options.soundOn);
    EXPECT_EQ(app->settings.options.creditsAnimation, CreditsAnimation::Still);
    Ctrl('Z');
    EXPECT_EQ(app->settings.options.creditsAnimation, CreditsAnimation::Animating);
    Ctrl('A');  // only the options screen knows it
    EXPECT_FALSE(app->settings.options.fastAnimation);
    Click(kPracticeModeButton);
    Ctrl('A');
    EXPECT_FALSE(app->settings.options.fastAnimation);
    Ctrl('S');
    EXPECT_TRUE(app->settings.options.soundOn);

    Press(Key::Escape);
    Click(kOptionsButton);
    TakeSleeps();
    // By now Sound is on again after two presses, the credits are animating again and the demo is
    // still on. Each key therefore moves its option to the second choice, which the checks after
    // the loop rely on.
    for (const char key : {'S', 'Z', 'D'}) {
        Ctrl(key);
        EXPECT_EQ(TakeSleeps(), Repeated(52, 7)) << key;
    }
    EXPECT_FALSE(app->settings.options.soundOn);
    EXPECT_EQ(app->settings.options.creditsAnimation, CreditsAnimation::Still);
    EXPECT_FALSE(app->settings.options.demoModeEnabled);
    EXPECT_TRUE(HasColour(kSoundOffLetters, TextColour::White));
}

TEST_F(OptionsTest, CtrlDOnTheMenuStopsTheIdleTimerOrStartsItsThirtySecondsAgain) {
    StartToMenu();
    platform->now += 10000;
    Ctrl('D');
    EXPECT_FALSE(app->settings.options.demoModeEnabled);
    EXPECT_FALSE(app->timers.IsRunning(AttractTimer));
    platform->now += 10000;
    Ctrl('D');
    EXPECT_TRUE(app->settings.options.demoModeEnabled);
    // About 20 of the timer's thirty seconds had passed when it was switched back on. A timer that
    // merely resumed would not be due a full 30000 ms from now.
    EXPECT_EQ(app->timers.NextDeadline(), platform->now + 30000);
}

TEST_F(OptionsTest, SettingsAreSavedByTheOptionsButtonsAndAVersusStartOnly) {
    // Each case first reaches a screen and then does one thing there; saved tells whether that one
    // thing must write the settings file.
    struct Case {
        const char* name;
        std::function<void(OptionsTest&)> reach;
        std::function<void(OptionsTest&)> act;
        bool saved;
    };
    const auto options = [](OptionsTest& t) { t.Click(kOptionsButton); };
    const auto menu = [](OptionsTest&) {};
    const auto playerTypes = [](OptionsTest& t) { t.Click(testing::kVersusModeButton); };
    // Builds a step that clicks a point. The point is captured by value because the lambda
    // outlives the call that made it.
    const auto click = [](Point p) { return [p](OptionsTest& t) { t.Click(p); }; };
    const Case cases[] = {
        {"options: Return to the Main Menu", options, click(kReturnToMenu), true},
        {"options: View Shortcut Keys", options, click(kViewShortcutKeys), true},
        {"options: a row changed", options, click(kSoundOff), false},
        {"options: Escape", options, [](OptionsTest& t) { t.Press(Key::Escape); }, false},
        {"menu: Ctrl+S", menu, [](OptionsTest& t) { t.Ctrl('S'); }, false},
        {"menu: Ctrl+X", menu, [](OptionsTest& t) { t.Ctrl('X'); }, false},
        {"shortcut keys: return", [](OptionsTest& t) {
             t.Click(kOptionsButton);
             t.Click(kViewShortcutKeys);
         },
         click(kShortcutReturn), false},
        {"player types: Start Game", playerTypes, click(testing::kStartGame), true},
        {"player types: Main Menu", playerTypes, click({400, 325}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartToMenu();
        c.reach(*this);
        // The demo option differs from the file, so any save shows.
        app->settings.options.demoModeEnabled = !app->settings.options.demoModeEnabled;
        // Taken after reach, because getting there may save by itself: the way to the shortcut
        // keys goes through View Shortcut Keys, which writes the file.
        const std::string before = SettingsBytes();
        c.act(*this);
        EXPECT_EQ(SettingsBytes() != before, c.saved);
        TearDown();
        SetUp();
    }
}

TEST_F(OptionsTest, ShortcutKeysComeBackToTheOptionsWithTheButtonUnderThePointerLit) {
    StartToMenu();
    Click(kOptionsButton);
    Click(kViewShortcutKeys);
    EXPECT_EQ(app->screen, ScreenState::ShortcutKeys);
    EXPECT_FALSE(app->views.shortcutHover);
    Click(kShortcutReturn);  // also inside "Return to the Main Menu"
    EXPECT_EQ(app->screen, ScreenState::Options);
    // The pointer has not moved since the click, and the same point lies inside a button of the
    // options screen, so that button comes up lit.
    EXPECT_EQ(app->views.optionsHover, OptionsScreenButton::ReturnToMenu);
    EXPECT_TRUE(HasColour(OptionsReturnButton, TextColour::White));

    Click(kViewShortcutKeys);
    Press(Key::Escape);
    EXPECT_EQ(app->screen, ScreenState::Options);
    // The pointer still rests where View Shortcut Keys was clicked, yet nothing is lit: coming
    // back by Escape, unlike by a click, starts without a hover.
    EXPECT_EQ(app->views.optionsHover, OptionsScreenButton::None);
    Press(Key::Escape);
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
}

// The shortcut keys' repaint keeps the lit way back under a resting pointer; the notice's starts unlit.
TEST_F(OptionsTest, RepaintsKeepOnlyTheShortcutKeysHover) {
    StartToMenu();
    Click(kOptionsButton);
    Click(kViewShortcutKeys);
    MoveTo(kShortcutReturn);
    Repaint();
    EXPECT_TRUE(app->views.shortcutHover);
    EXPECT_TRUE(HasColour(ShortcutReturnButton, TextColour::White));
    // The first Escape goes back to the options and the second to the menu, where the split-screen
    // button is.
    Press(Key::Escape);
    Press(Key::Escape);
    Click(kSplitScreenButton);
    MoveTo(kNoticeReturn);
    Repaint();
    EXPECT_FALSE(app->views.noticeHover);
    EXPECT_FALSE(HasColour(NoticeReturnButton, TextColour::White));
}

TEST_F(OptionsTest, TheSplitScreenNoticeLeavesByItsButtonOrEscape) {
    StartToMenu();
    Click(kSplitScreenButton);
    EXPECT_EQ(app->screen, ScreenState::SplitScreenNotice);
    EXPECT_TRUE(HasColour(NoticeTitle, TextColour::Magenta));
    Click({300, 200});  // the notice's text is no button
    EXPECT_EQ(app->screen, ScreenState::SplitScreenNotice);
    Click(kNoticeReturn);
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
    Click(kSplitScreenButton);
    Press(Key::Escape);
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
}

// Moving onto a text button lights it once, moving within it redraws nothing, moving off unlights it.
TEST_F(OptionsTest, EachTextButtonIsRedrawnOncePerChangeOfItsHover) {
    // The points on and alsoOn are two places inside the same button, and drawnIn is the area its
    // text is drawn in. The predicate lit reads the hover state that belongs to that button's
    // screen.
    struct Case {
        const char* name;
        std::function<void(OptionsTest&)> reach;
        Point on;
        Point alsoOn;
        Rect drawnIn;
        std::function<bool(const App&)> lit;
    };
    const auto options = [](OptionsTest& t) { t.Click(kOptionsButton); };
    const Case cases[] = {
        {"Return to the Main Menu", options, kReturnToMenu, {120, 300}, OptionsReturnButton,
         [](const App& a) { return a.views.optionsHover == OptionsScreenButton::ReturnToMenu; }},
        {"View Shortcut Keys", options, kViewShortcutKeys, {250, 260}, ViewShortcutKeysButton,
         [](const App& a) { return a.views.optionsHover == OptionsScreenButton::ShortcutKeys; }},
        {"Return to the Options Screen",
         [](OptionsTest& t) {
             t.Click(kOptionsButton);
             t.Click(kViewShortcutKeys);
             t.MoveTo(kOffEverything);
         },
         kShortcutReturn, {100, 330}, ShortcutReturnButton, [](const App& a) { return a.views.shortcutHover; }},
        {"the notice's Return to the Main Menu", [](OptionsTest& t) { t.Click(kSplitScreenButton); }, kNoticeReturn,
         {100, 285}, NoticeReturnButton, [](const App& a) { return a.views.noticeHover; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartToMenu();
        c.reach(*this);
        EXPECT_FALSE(c.lit(*app));
        // Lit and unlit again, the button looks exactly as it did.
        const auto unlit = testing::CanvasPixels(platform->WindowCanvas());
        MoveTo(c.on);
        MoveTo(kOffEverything);
        EXPECT_TRUE(testing::CanvasPixels(platform->WindowCanvas()) == unlit);
        MoveTo(c.on);
        EXPECT_TRUE(c.lit(*app));
        EXPECT_TRUE(HasColour(c.drawnIn, TextColour::White));
        // A sentinel colour over the button shows whether anything draws there again.
        platform->WindowCanvas().FillRect(c.drawnIn, kSentinel);
        // A move within the button must leave the hover set and the filled area whole; a redraw on
        // every mouse move would show up as lost sentinel pixels.
        MoveTo(c.alsoOn);
        EXPECT_TRUE(c.lit(*app));
        EXPECT_TRUE(Untouched(c.drawnIn));
        MoveTo(kOffEverything);
        EXPECT_FALSE(c.lit(*app));
        // Leaving must draw again, this time without white, so the unlit text has replaced the
        // sentinel.
        EXPECT_FALSE(Untouched(c.drawnIn));
        EXPECT_FALSE(HasColour(c.drawnIn, TextColour::White));
        // Filled afresh because the unlighting has just drawn here. The next move goes from one
        // point off the button to another, so nothing may be drawn.
        platform->WindowCanvas().FillRect(c.drawnIn, kSentinel);
        MoveTo({kOffEverything.x, kOffEverything.y + 1});
        EXPECT_TRUE(Untouched(c.drawnIn));
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace kobble
