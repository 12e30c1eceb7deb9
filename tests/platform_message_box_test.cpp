// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own message box and question box: their look, their modal loop and what they leave behind.
#include <gtest/gtest.h>

#include <vector>

#include "platform/MessageBox.h"
#include "platform/TestPlatform.h"
#include "platform_fixtures.h"

namespace kobble {
namespace {

// The key fields keep their defaults; KeyPressed below fills them in for key events.
Event Make(Event::Kind kind, Point point = {}) {
    Event e;
    e.kind = kind;
    e.point = point;
    return e;
}

class MessageBoxTest : public ::testing::Test {
protected:
    // The green differs from the box's grey and its text colour, so the tests can tell the screen
    // beneath from anything the box painted.
    void SetUp() override { platform.WindowCanvas().FillRect({0, 0, ClientWidth, ClientHeight}, Rgb{0, 90, 0}); }
    // This has to stand before platform, which is built from its path. Members are destroyed in
    // reverse order, so the folder also outlives the platform.
    testing::TempResourceDir res;
    TestPlatform platform{res.Path()};
};

TEST_F(MessageBoxTest, GreyBoxWithTitleTextAndOkButton) {
    Canvas& c = platform.WindowCanvas();
    // The two line breaks leave an empty line in the middle, so "Line two." is the third line.
    const MessageBoxLayout layout = DrawMessageBox(c, "ZORTA Kobble runs best at 16-bit colour.\n\nLine two.", "Colour");
    EXPECT_EQ(c.LogicalPixel(layout.box.left + 3, layout.box.bottom - 3), MessageBoxGrey);
    EXPECT_EQ(c.LogicalPixel(layout.box.left, layout.box.top), MessageBoxText);
    // One pixel to the left of the box the green is still there, so the box's border is its
    // outermost part.
    EXPECT_EQ(c.LogicalPixel(layout.box.left - 1, layout.box.top), (Rgb{0, 90, 0}));
    EXPECT_TRUE(layout.box.Contains({layout.okButton.left, layout.okButton.bottom}));
    // The rectangle leaves out the title strip, the border and the button, so that only the
    // message differs from the grey. The layout's logical numbers are passed to LitBox as they
    // are, which fits a canvas of scale 1.
    const Rect text = testing::LitBox(c, {layout.box.left + 2, layout.box.top + 26, layout.box.right - 2, layout.okButton.top - 2}, MessageBoxGrey);
    EXPECT_GT(text.Height(), 2 * 16) << "the third line sits two lines below the first";
}

TEST_F(MessageBoxTest, OnlyOkOrEnterAnswersAndTheCanvasIsRestored) {
    // Drawn only to learn where the button is, with the same text and title as the run below so
    // that the layout agrees. The fill afterwards removes this picture, or the check for restoring
    // would start from a canvas with a box on it.
    const MessageBoxLayout layout = DrawMessageBox(platform.WindowCanvas(), "Text", "Title");
    platform.WindowCanvas().FillRect({0, 0, ClientWidth, ClientHeight}, Rgb{0, 90, 0});
    // The first click misses the button and has to be swallowed, the second answers, and the
    // Expose behind it must not be read by the box.
    platform.Push(Make(Event::Kind::LeftUp, {5, 5}));
    platform.Push(Make(Event::Kind::LeftUp, {layout.okButton.left + 3, layout.okButton.top + 3}));
    platform.Push(Make(Event::Kind::Expose));
    // The result is false for an ordinary answer and true when the window is being closed.
    EXPECT_FALSE(RunMessageBox(platform, "Text", "Title"));
    EXPECT_EQ(platform.WindowCanvas().LogicalPixel(ClientWidth / 2, ClientHeight / 2), (Rgb{0, 90, 0}));
    EXPECT_EQ(platform.WaitEvent(std::nullopt)->kind, Event::Kind::Expose) << "later input stays queued";

    Event enter = Make(Event::Kind::KeyDown);
    enter.key.key = Key::KeypadEnter;
    platform.Push(enter);
    EXPECT_FALSE(RunMessageBox(platform, "Text", "Title"));
    platform.Push(Make(Event::Kind::Close));
    EXPECT_TRUE(RunMessageBox(platform, "Text", "Title")) << "closing the window is passed on";
}

Event KeyPressed(Key key, char letter = 0) {
    Event e = Make(Event::Kind::KeyDown);
    e.key.key = key;
    e.key.letter = letter;
    return e;
}

// Applied to a button, this is a click on it; applied to the whole box, it is a point near the top
// left corner, away from both buttons.
Point Inside(Rect r) { return {r.left + 3, r.top + 3}; }

TEST_F(MessageBoxTest, QuestionBoxHasYesAndNoSideBySideWithNoTheDefault) {
    Canvas& c = platform.WindowCanvas();
    const QuestionBoxLayout layout = DrawQuestionBox(c, "Clear every score?", "Scores");
    EXPECT_EQ(c.LogicalPixel(layout.box.left + 3, layout.box.bottom - 3), MessageBoxGrey);
    EXPECT_TRUE(layout.box.Contains({layout.yesButton.left, layout.yesButton.top}));
    EXPECT_TRUE(layout.box.Contains({layout.noButton.right - 1, layout.noButton.bottom - 1}));
    EXPECT_EQ(layout.yesButton.top, layout.noButton.top);
    EXPECT_LE(layout.yesButton.right + 8, layout.noButton.left) << "apart, so that a click cannot miss into the other";
    // The pair is centred as a whole: the middle between the outer edges of the two buttons is the
    // middle of the box.
    EXPECT_EQ((layout.yesButton.left + layout.noButton.right) / 2, (layout.box.left + layout.box.right) / 2);
    // The default button's outline, one pixel outside it; the other has none.
    EXPECT_EQ(c.LogicalPixel(layout.noButton.left - 1, layout.noButton.top + 5), MessageBoxText);
    EXPECT_EQ(c.LogicalPixel(layout.yesButton.left - 1, layout.yesButton.top + 5), MessageBoxGrey);
    // Both labels are written inside their buttons' frames.
    for (const Rect& b : {layout.yesButton, layout.noButton})
        EXPECT_GT(testing::LitBox(c, {b.left + 2, b.top + 2, b.right - 2, b.bottom - 2}, MessageBoxGrey).Width(), 8);
}

TEST_F(MessageBoxTest, QuestionIsAnsweredYesOnlyByItsButtonOrY) {
    const QuestionBoxLayout layout = DrawQuestionBox(platform.WindowCanvas(), "Q", "T");
    struct Case {
        const char* name;
        std::vector<Event> events;  // the last one answers
        Answer answer;
    };
    // In the last row four events must do nothing: a click outside the box, one on the box beside
    // the buttons, another letter, and pressing the mouse on Yes. Only releasing it there answers,
    // so LeftDown and LeftUp cannot be swapped.
    const Case cases[] = {
        {"Yes button", {Make(Event::Kind::LeftUp, Inside(layout.yesButton))}, Answer::Yes},
        {"Y key", {KeyPressed(Key::Letter, 'Y')}, Answer::Yes},
        {"No button", {Make(Event::Kind::LeftUp, Inside(layout.noButton))}, Answer::No},
        {"N key", {KeyPressed(Key::Letter, 'N')}, Answer::No},
        {"Escape", {KeyPressed(Key::Escape)}, Answer::No},
        {"Enter, the default No", {KeyPressed(Key::Enter)}, Answer::No},
        {"keypad Enter", {KeyPressed(Key::KeypadEnter)}, Answer::No},
        {"clicks beside the buttons and other keys are swallowed",
         {Make(Event::Kind::LeftUp, {5, 5}), Make(Event::Kind::LeftUp, Inside(layout.box)), KeyPressed(Key::Letter, 'X'),
          Make(Event::Kind::LeftDown, Inside(layout.yesButton)), Make(Event::Kind::LeftUp, Inside(layout.yesButton))},
         Answer::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed before the first case too, because DrawQuestionBox above has left its picture on
        // the canvas.
        platform.WindowCanvas().FillRect({0, 0, ClientWidth, ClientHeight}, Rgb{0, 90, 0});
        for (const Event& e : c.events) platform.Push(e);
        platform.Push(Make(Event::Kind::Expose));
        const QuestionOutcome outcome = RunQuestionBox(platform, "Q", "T");
        EXPECT_EQ(outcome.answer, c.answer);
        EXPECT_FALSE(outcome.closed);
        EXPECT_EQ(platform.WindowCanvas().LogicalPixel(ClientWidth / 2, ClientHeight / 2), (Rgb{0, 90, 0})) << "restored";
        // Reading the Expose also takes it out of the queue, so the next case begins with an empty
        // one.
        EXPECT_EQ(platform.WaitEvent(std::nullopt)->kind, Event::Kind::Expose) << "later input stays queued";
    }
}

// The keys alone: the first arrow or Tab shows the focus on the default No, the next ones move it
// (wrapping), and Enter or Space press the button it is on.
TEST_F(MessageBoxTest, TheFocusPressesTheButtonItIsOn) {
    const Event shiftTab = [] {
        Event e = KeyPressed(Key::Tab);
        e.key.shift = true;
        return e;
    }();
    struct Case {
        const char* name;
        std::vector<Event> events;
        Answer answer;
    };
    // For example, Down shows the focus on No without moving it, Left moves it to Yes, Up wraps
    // round to No, and Enter then answers No. In the Shift+Tab row, the first Tab shows No and the
    // second key steps back to Yes.
    const Case cases[] = {
        {"Space before any focus, the default", {KeyPressed(Key::Space)}, Answer::No},
        {"Tab shows it on No", {KeyPressed(Key::Tab), KeyPressed(Key::Enter)}, Answer::No},
        {"Tab twice, on Yes", {KeyPressed(Key::Tab), KeyPressed(Key::Tab), KeyPressed(Key::Enter)}, Answer::Yes},
        {"Right wraps round to Yes", {KeyPressed(Key::Right), KeyPressed(Key::Right), KeyPressed(Key::Space)}, Answer::Yes},
        {"Left and Up go back", {KeyPressed(Key::Down), KeyPressed(Key::Left), KeyPressed(Key::Up), KeyPressed(Key::Enter)},
         Answer::No},
        {"Shift+Tab goes back", {KeyPressed(Key::Tab), shiftTab, KeyPressed(Key::KeypadEnter)}, Answer::Yes},
        {"Escape still answers No", {KeyPressed(Key::Tab), KeyPressed(Key::Tab), KeyPressed(Key::Escape)}, Answer::No},
        {"N still answers No", {KeyPressed(Key::Tab), KeyPressed(Key::Tab), KeyPressed(Key::Letter, 'N')}, Answer::No},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Event& e : c.events) platform.Push(e);
        EXPECT_EQ(RunQuestionBox(platform, "Q", "T").answer, c.answer);
        // This also guards the next case, which would otherwise receive the keys left over from
        // this one.
        EXPECT_TRUE(platform.QueueEmpty()) << "the box took every key, none after its answer";
    }
}

// Where the focus shows: nothing before the first key; a cyan frame round the button it is on, which
// also takes the default outline; the other button as a plain one. The OK box takes Space too.
TEST_F(MessageBoxTest, TheFocusIsACyanFrameThatTakesTheDefaultOutline) {
    constexpr Rgb cyan{0, 255, 255};
    Canvas& c = platform.WindowCanvas();
    // Gives the button positions for the checks in look; the box that is examined is the one
    // RunQuestionBox draws later.
    const QuestionBoxLayout layout = DrawQuestionBox(c, "Q", "T");
    bool sawNoFramed = false;
    int keys = 0;
    // Looks at the box each time it waits for the next key.
    const auto look = [&] {
        const Rect yes = layout.yesButton;
        const Rect no = layout.noButton;
        // keys is the number of keys the box has handled when it waits again: 0 is the box as
        // first drawn, 1 follows the first Tab, 2 the second.
        if (keys == 0) {
            EXPECT_FALSE(c.LogicalPixel(no.left - 4, no.top) == cyan) << "no focus before the first key";
        } else if (keys == 1) {
            // The focus frame is 4 pixels outside the button and the default outline 1 pixel
            // outside, so they are sampled separately. The result is kept in a variable and
            // checked after the run, which also fails if this stage was never reached.
            sawNoFramed = c.LogicalPixel(no.left - 4, no.top) == cyan && c.LogicalPixel(no.left - 1, no.top + 5) == MessageBoxText;
            EXPECT_EQ(c.LogicalPixel(yes.left - 4, yes.top), MessageBoxGrey);
        } else {
            EXPECT_EQ(c.LogicalPixel(yes.left - 4, yes.top), cyan);
            // right and bottom are exclusive, so + 3 is the fourth pixel outside, just as - 4 is
            // on the left: for a button from 100 to 180 the last column is 179, and the frame lies
            // at 96 and 183.
            EXPECT_EQ(c.LogicalPixel(yes.right + 3, yes.bottom + 3), cyan);
            EXPECT_EQ(c.LogicalPixel(yes.left - 1, yes.top + 5), MessageBoxText) << "the outline went with the focus";
            EXPECT_EQ(c.LogicalPixel(no.left - 4, no.top), MessageBoxGrey);
            EXPECT_EQ(c.LogicalPixel(no.left - 1, no.top + 5), MessageBoxGrey);
        }
        ++keys;
    };
    platform.Push(KeyPressed(Key::Tab));
    platform.Push(KeyPressed(Key::Tab));
    platform.Push(KeyPressed(Key::Space));
    platform.beforeWait = look;
    EXPECT_EQ(RunQuestionBox(platform, "Q", "T").answer, Answer::Yes);
    // The OK box further down waits for events too, and look would examine it as if it were the
    // question box.
    platform.beforeWait = nullptr;
    EXPECT_TRUE(sawNoFramed) << "the first Tab framed the default No";
    // Three keys mean three waits; the Space answers, so no wait follows it.
    EXPECT_EQ(keys, 3);

    platform.Push(KeyPressed(Key::Tab));
    platform.Push(KeyPressed(Key::Space));
    EXPECT_FALSE(RunMessageBox(platform, "Text", "Title"));
    EXPECT_TRUE(platform.QueueEmpty()) << "Space answered the OK box";
}

TEST_F(MessageBoxTest, ClosingTheWindowAnswersTheQuestionNoAndIsPassedOn) {
    platform.Push(Make(Event::Kind::Close));
    // This Y stands behind the Close and must not turn the answer into Yes.
    platform.Push(KeyPressed(Key::Letter, 'Y'));
    const QuestionOutcome outcome = RunQuestionBox(platform, "Q", "T");
    EXPECT_TRUE(outcome.closed);
    EXPECT_EQ(outcome.answer, Answer::No);
}

// The test platform runs the real box on scripted replies, after the time a box is to stay open.
TEST_F(MessageBoxTest, TheTestPlatformGivesScriptedRepliesToTheRealBox) {
    using Reply = TestPlatform::Reply;
    // Each of the four scripted boxes moves the clock on by this time, which makes the 6000
    // expected below.
    platform.boxMs = 1500;
    platform.replies = {Reply::Yes, Reply::No, Reply::Escape, Reply::Close};
    EXPECT_EQ(platform.AskYesNo("Q1", "T"), Answer::Yes);
    EXPECT_EQ(platform.AskYesNo("Q2", "T"), Answer::No);
    EXPECT_EQ(platform.AskYesNo("Q3", "T"), Answer::No);
    // Checked before the Close reply, because that one leaves an event behind for the game.
    EXPECT_TRUE(platform.QueueEmpty());
    EXPECT_EQ(platform.AskYesNo("Q4", "T"), Answer::No);
    EXPECT_EQ(platform.now, 6000u);
    EXPECT_EQ(platform.questions, (std::vector<TestPlatform::Question>{{"Q1", "T"}, {"Q2", "T"}, {"Q3", "T"}, {"Q4", "T"}}));
    const auto passedOn = platform.PollEvent();
    ASSERT_TRUE(passedOn);
    EXPECT_EQ(passedOn->kind, Event::Kind::Close) << "the close reaches the game once the box is gone";
    // Unscripted, the box takes what is queued, as it would on the desktop.
    platform.Push(KeyPressed(Key::Letter, 'Y'));
    EXPECT_EQ(platform.AskYesNo("Q5", "T"), Answer::Yes);
}

// A box shown during start-up takes the window's first expose: the caller learns of it and has the
// screen painted once the box is gone, or the window would stay black.
TEST_F(MessageBoxTest, AnExposeTakenByTheBoxIsReported) {
    Event enter = Make(Event::Kind::KeyDown);
    enter.key.key = Key::Enter;
    // exposed starts as false in each round, so the first round shows that the box does not set it
    // without cause. The Expose is queued before Enter, since the box reads nothing after its
    // answer.
    for (const bool withExpose : {false, true}) {
        if (withExpose) platform.Push(Make(Event::Kind::Expose));
        platform.Push(enter);
        bool exposed = false;
        EXPECT_FALSE(RunMessageBox(platform, "Text", "Title", &exposed));
        EXPECT_EQ(exposed, withExpose);
    }
}

// Text without a space to break at is broken between characters: every character is shown, inside
// the box's text area, on as many lines as it takes; none is clipped at either side.
TEST_F(MessageBoxTest, LongUnbrokenTextWrapsInsideTheBox) {
    std::string chat;
    for (int i = 0; i < 30; ++i) chat += "hahaha!!";
    struct Case {
        const char* name;
        std::string text;
    };
    // The long runs have no space to break at. The address is 188 letters plus 12 characters, and
    // the accented letters are one byte each here but two in UTF-8, so a break between characters
    // must not split one.
    const Case cases[] = {
        {"a long path", "/home/player/.local/share/kobble/received games from the club/" +
                            std::string("a_folder_name_that_goes_on_and_on/") + "another_one_that_goes_on_and_on/turn.kbl"},
        {"a path after a sentence", "The file could not be read:\n/home/player/" + std::string(60, 'x') + "/zk_ts.qel"},
        {"a 200-byte address", std::string(188, 'a') + "@example.com"},
        {"a chat without spaces", chat},
        {"Latin-1 letters of two UTF-8 bytes", std::string(120, '\xe9')},
        {"wide letters", std::string(90, 'W')},
    };
    // These two numbers describe the box's inner spacing for the checks below and have to agree
    // with how the box is drawn.
    constexpr int Margin = 12;
    constexpr int TitleHeight = 24;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas& canvas = platform.WindowCanvas();
        // Clears the box of the case before, which may have been larger; the checks outside the
        // box expect plain green.
        canvas.FillRect({0, 0, ClientWidth, ClientHeight}, Rgb{0, 90, 0});
        const MessageBoxLayout layout = DrawMessageBox(canvas, c.text, "Title");
        const Rect area{layout.box.left + Margin, layout.box.top + TitleHeight + Margin, layout.box.right - Margin,
                        layout.okButton.top - 4};
        // The box draws its text as MeasureWrapped lays it out: no line wider than the area.
        const Point wrapped = canvas.MeasureWrapped(c.text, area.Width(), PanelFont);
        const int lineHeight = canvas.MeasureText("X", PanelFont).y;
        EXPECT_LE(wrapped.x, area.Width()) << "no line is clipped";
        // The unwrapped width gives the least number of lines: 1000 pixels in an area 300 wide
        // need 1000 / 300 + 1 = 4. Fewer would mean that some of the text had been dropped.
        EXPECT_GE(wrapped.y / lineHeight, canvas.MeasureText(c.text, PanelFont).x / area.Width() + 1)
            << "every piece has a line";
        EXPECT_LE(wrapped.y, area.Height()) << "the box is tall enough for all lines";
        // This reaches past the text area into the side margins, so letters running over would be
        // found there instead of being left out of the search.
        const Rect lit = testing::LitBox(canvas, {layout.box.left + 1, layout.box.top + TitleHeight, layout.box.right - 1,
                                                  layout.okButton.top - 2}, MessageBoxGrey);
        EXPECT_GE(lit.left, area.left);
        EXPECT_LE(lit.right, area.right);
        // With four lines of 16, the lit part must be more than 48 high, which it can be only if
        // the fourth line is reached.
        EXPECT_GT(lit.Height(), wrapped.y - lineHeight) << "all the lines are drawn";
        EXPECT_LE(lit.bottom, area.bottom);
        // The four strips together cover everything outside the box, corners included, and must
        // still be green: a box grown for long text may not paint beyond its own layout.
        EXPECT_EQ(testing::LitBox(canvas, {0, 0, ClientWidth, layout.box.top}, Rgb{0, 90, 0}), Rect{});
        EXPECT_EQ(testing::LitBox(canvas, {0, layout.box.bottom, ClientWidth, ClientHeight}, Rgb{0, 90, 0}), Rect{});
        EXPECT_EQ(testing::LitBox(canvas, {0, 0, layout.box.left, ClientHeight}, Rgb{0, 90, 0}), Rect{});
        EXPECT_EQ(testing::LitBox(canvas, {layout.box.right, 0, ClientWidth, ClientHeight}, Rgb{0, 90, 0}), Rect{});
    }
}

}  // namespace
}  // namespace kobble
