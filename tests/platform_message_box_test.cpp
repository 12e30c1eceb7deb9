// The game's own message box: its look, its modal loop and what it leaves behind.
#include <gtest/gtest.h>

#include "platform/MessageBox.h"
#include "platform/TestPlatform.h"
#include "platform_fixtures.h"

namespace kobble {
namespace {

Event Make(Event::Kind kind, Point point = {}) {
    Event e;
    e.kind = kind;
    e.point = point;
    return e;
}

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override { platform.Screen().FillRect({0, 0, ClientWidth, ClientHeight}, Rgb{0, 90, 0}); }
    testing::TempResourceDir res;
    TestPlatform platform{res.Path()};
};

TEST_F(MessageBoxTest, GreyBoxWithTitleTextAndOkButton) {
    Canvas& c = platform.Screen();
    const MessageBoxLayout layout = DrawMessageBox(c, "ZORTA Kobble runs best at 16-bit colour.\n\nLine two.", "Colour");
    EXPECT_EQ(c.LogicalPixel(layout.box.left + 3, layout.box.bottom - 3), MessageBoxGrey);
    EXPECT_EQ(c.LogicalPixel(layout.box.left, layout.box.top), MessageBoxText);
    EXPECT_EQ(c.LogicalPixel(layout.box.left - 1, layout.box.top), (Rgb{0, 90, 0}));
    EXPECT_TRUE(layout.box.Contains({layout.okButton.left, layout.okButton.bottom}));
    const Rect text = testing::LitBox(c, {layout.box.left + 2, layout.box.top + 26, layout.box.right - 2, layout.okButton.top - 2}, MessageBoxGrey);
    EXPECT_GT(text.Height(), 2 * 16) << "the third line sits two lines below the first";
}

TEST_F(MessageBoxTest, OnlyOkOrEnterAnswersAndTheCanvasIsRestored) {
    const MessageBoxLayout layout = DrawMessageBox(platform.Screen(), "Text", "Title");
    platform.Screen().FillRect({0, 0, ClientWidth, ClientHeight}, Rgb{0, 90, 0});
    platform.Push(Make(Event::Kind::LeftUp, {5, 5}));
    platform.Push(Make(Event::Kind::LeftUp, {layout.okButton.left + 3, layout.okButton.top + 3}));
    platform.Push(Make(Event::Kind::Expose));
    EXPECT_FALSE(RunMessageBox(platform, "Text", "Title"));
    EXPECT_EQ(platform.Screen().LogicalPixel(ClientWidth / 2, ClientHeight / 2), (Rgb{0, 90, 0}));
    EXPECT_EQ(platform.WaitEvent(std::nullopt)->kind, Event::Kind::Expose) << "later input stays queued";

    Event enter = Make(Event::Kind::KeyDown);
    enter.key.key = Key::KeypadEnter;
    platform.Push(enter);
    EXPECT_FALSE(RunMessageBox(platform, "Text", "Title"));
    platform.Push(Make(Event::Kind::Close));
    EXPECT_TRUE(RunMessageBox(platform, "Text", "Title")) << "closing the window is passed on";
}

// A box shown during start-up takes the window's first expose: the caller learns of it and has the
// screen painted once the box is gone, or the window would stay black.
TEST_F(MessageBoxTest, AnExposeTakenByTheBoxIsReported) {
    Event enter = Make(Event::Kind::KeyDown);
    enter.key.key = Key::Enter;
    for (const bool withExpose : {false, true}) {
        if (withExpose) platform.Push(Make(Event::Kind::Expose));
        platform.Push(enter);
        bool exposed = false;
        EXPECT_FALSE(RunMessageBox(platform, "Text", "Title", &exposed));
        EXPECT_EQ(exposed, withExpose);
    }
}

}  // namespace
}  // namespace kobble
