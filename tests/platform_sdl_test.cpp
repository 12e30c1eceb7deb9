// SPDX-License-Identifier: GPL-3.0-or-later
// The SDL window (needs a display, e.g. under xvfb-run): event translation, presentation, message box.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <thread>

#include "platform/MessageBox.h"
#include "platform/PadKeys.h"
#include "platform/SdlPlatform.h"
#include "platform_fixtures.h"

namespace kobble {
namespace {

using Kind = Event::Kind;

class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* display = std::getenv("DISPLAY");
        if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display (run under xvfb-run)";
        std::string error;
        platform = SdlPlatform::Create(res.Path(), 2, &error);
        ASSERT_TRUE(platform) << error;
        // Take the first repaint request and whatever the desktop sent while mapping the window.
        while (platform->WaitEvent(platform->Now() + 200)) {
        }
    }
    static void PushButton(Uint32 type, Uint8 button, int x, int y, Uint8 clicks = 1) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.clicks = clicks;
        SDL_PushEvent(&e);
    }
    static void PushKey(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.mod = mod;
        SDL_PushEvent(&e);
    }
    static void PushText(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, utf8, sizeof e.text.text - 1);
        SDL_PushEvent(&e);
    }
    // The next event this test caused. The X server may expose the window or report the shared
    // pointer (other tests' windows come and go on the same display) at any moment: those are skipped.
    std::optional<Event> NextUntil(std::uint64_t deadline) {
        auto e = platform->WaitEvent(deadline);
        while (e && (e->kind == Kind::Expose || e->kind == Kind::MouseMove)) e = platform->WaitEvent(deadline);
        return e;
    }
    Event Next() {
        const auto e = NextUntil(platform->Now() + 1000);
        EXPECT_TRUE(e);
        return e.value_or(Event{});
    }
    testing::TempResourceDir res;
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlPlatformTest, MouseInLogicalPixelsWithWindowsDoubleClicks) {
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 201, 101);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 201, 101);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 201, 101, 2);
    PushButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 10, 2);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 11, 12);
    const Kind expected[] = {Kind::LeftDown, Kind::LeftUp, Kind::LeftDouble, Kind::RightDouble, Kind::RightUp};
    for (const Kind k : expected) EXPECT_EQ(Next().kind, k);
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 201, 101);
    EXPECT_EQ(Next().point, (Point{100, 50}));
}

TEST_F(SdlPlatformTest, KeysBecomeCommandsAndTypedLatin1Bytes) {
    PushKey(SDLK_x, KMOD_LCTRL);
    PushKey(SDLK_s, KMOD_LCTRL | KMOD_LALT | KMOD_LSHIFT);
    PushKey(SDLK_BACKSPACE);
    PushKey(SDLK_RETURN, KMOD_RCTRL);
    PushKey(SDLK_KP_MINUS, KMOD_LCTRL);
    PushText("a\xC3\xA9\xE2\x82\xAC");  // a, e acute, and a euro sign that Latin-1 lacks
    PushKey(SDLK_LSHIFT);                  // no command: nothing arrives

    Event e = Next();
    EXPECT_EQ(e.kind, Kind::KeyDown);
    EXPECT_EQ(e.key.key, Key::Letter);
    EXPECT_EQ(e.key.letter, 'X');
    EXPECT_TRUE(e.key.ctrl);
    e = Next();
    EXPECT_TRUE(e.key.ctrl && e.key.alt && e.key.shift);
    EXPECT_EQ(Next().key.key, Key::Backspace);
    EXPECT_EQ(Next().ch, 8);
    e = Next();
    EXPECT_EQ(e.key.key, Key::Enter);
    EXPECT_EQ(Next().ch, 10);
    EXPECT_EQ(Next().key.key, Key::KeypadMinus);
    EXPECT_EQ(Next().ch, 'a');
    EXPECT_EQ(Next().ch, 0xE9);
    EXPECT_EQ(NextUntil(platform->Now() + 100), std::nullopt);
}

TEST_F(SdlPlatformTest, InputWaitsToBeTakenAndDeadlinesEndTheWait) {
    PushButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 20, 20);
    const auto polled = platform->PollEvent();
    ASSERT_TRUE(polled);
    EXPECT_EQ(polled->kind, Kind::LeftUp) << "what has arrived is taken without waiting";
    EXPECT_EQ(platform->PollEvent(), std::nullopt);
    const std::uint64_t before = platform->Now();
    EXPECT_EQ(NextUntil(before + 150), std::nullopt);
    EXPECT_GE(platform->Now(), before + 150);
    platform->PlaySound("no-such-sound.wav", true);  // silent, and returns
}

// A job's thread ends while the window's waits: the wait returns then, long before its deadline,
// and the wake is no event of the game's.
TEST_F(SdlPlatformTest, AJobsWakeFromItsOwnThreadEndsTheWait) {
    const std::uint64_t before = platform->Now();
    std::jthread job([this] { platform->Wake(); });
    EXPECT_EQ(NextUntil(before + 60000), std::nullopt);
    EXPECT_LT(platform->Now(), before + 60000);
    EXPECT_EQ(NextUntil(platform->Now() + 100), std::nullopt) << "the wake brought no event of its own";
}

TEST_F(SdlPlatformTest, MessageBoxAnswersEnterAndRestoresTheCanvas) {
    Canvas& canvas = platform->WindowCanvas();
    canvas.FillRect({0, 0, ClientWidth, ClientHeight}, Rgb{0, 0, 200});
    PushKey(SDLK_RETURN);
    platform->ShowMessage("Something to say that is long enough to wrap over more than one line of the box.", "Title");
    EXPECT_EQ(canvas.LogicalPixel(ClientWidth / 2, ClientHeight / 2), (Rgb{0, 0, 200}));
    EXPECT_EQ(NextUntil(platform->Now() + 50), std::nullopt) << "the box took the Enter";
    platform->SetCursor(CursorId{143});  // a missing cursor picture leaves the arrow
    EXPECT_GE(platform->BitsPerPixel(), 16);
}

TEST_F(SdlPlatformTest, QuestionBoxAnswersByKeyAndPassesACloseOn) {
    Canvas& canvas = platform->WindowCanvas();
    canvas.FillRect({0, 0, ClientWidth, ClientHeight}, Rgb{0, 0, 200});
    PushKey(SDLK_y);
    EXPECT_EQ(platform->AskYesNo("Clear it all?", "Title"), Answer::Yes);
    PushKey(SDLK_ESCAPE);
    EXPECT_EQ(platform->AskYesNo("Clear it all?", "Title"), Answer::No);
    EXPECT_EQ(canvas.LogicalPixel(ClientWidth / 2, ClientHeight / 2), (Rgb{0, 0, 200}));
    EXPECT_EQ(NextUntil(platform->Now() + 50), std::nullopt) << "the box took its keys";
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(platform->AskYesNo("Clear it all?", "Title"), Answer::No);
    EXPECT_EQ(Next().kind, Kind::Close) << "the close reaches the game once the box is gone";
}

// The desktop's clipboard in Latin-1: letters beyond it are left out when it is read.
TEST_F(SdlPlatformTest, ClipboardTextRoundTripsLatin1) {
    platform->SetClipboardText("Caf\xe9 \xff");
    EXPECT_EQ(platform->ClipboardText(), "Caf\xe9 \xff");
    char* utf8 = SDL_GetClipboardText();
    ASSERT_NE(utf8, nullptr);
    EXPECT_STREQ(utf8, "Caf\xc3\xa9 \xc3\xbf");
    SDL_free(utf8);
    SDL_SetClipboardText("\xe2\x82\xac" "5 a\xc3\xa9");  // the euro sign has no Latin-1 byte
    EXPECT_EQ(platform->ClipboardText(), "5 a\xe9");
}

// The arrow pointer (and the window's icon) wait for the first frame: loading the pointer's theme
// would only hold the splash up. A pointer the game chose before then stays.
TEST(SdlPlatformStart, TheArrowComesWithTheFirstFrame) {
    const char* display = std::getenv("DISPLAY");
    if (display == nullptr || *display == '\0') GTEST_SKIP() << "no display (run under xvfb-run)";
    testing::TempResourceDir res;
    res.WritePicture("icon_", 31235, 4, 32, 32, [](double, double) { return testing::Rgba{0, 120, 0, 255}; });
    std::string error;
    auto platform = SdlPlatform::Create(res.Path(), 1, &error);
    ASSERT_TRUE(platform) << error;
    platform->SetWindowIcon(res.Path() / "art" / "s4" / "icon_31235.png");
    EXPECT_EQ(SDL_GetCursor(), SDL_GetDefaultCursor()) << "the arrow before the first frame";
    platform->Present();
    SDL_Cursor* const arrow = SDL_GetCursor();
    EXPECT_NE(arrow, SDL_GetDefaultCursor()) << "no arrow once the first frame is shown";
    platform->Present();
    EXPECT_EQ(SDL_GetCursor(), arrow) << "the arrow is made once";

    platform.reset();
    platform = SdlPlatform::Create(res.Path(), 1, &error);
    ASSERT_TRUE(platform) << error;
    res.WritePicture("cur_", 7, 1, 32, 32, [](double, double) { return testing::Rgba{255, 255, 255, 255}; });
    platform->SetCursor(CursorId{7});
    SDL_Cursor* const chosen = SDL_GetCursor();
    EXPECT_NE(chosen, SDL_GetDefaultCursor());
    platform->Present();
    EXPECT_EQ(SDL_GetCursor(), chosen) << "the first frame replaced the game's own pointer";
}

TEST_F(SdlPlatformTest, ClosingTheWindowEndsTheLoop) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_EQ(Next().kind, Kind::Close);
    platform->CloseWindow();
    EXPECT_EQ(platform->WaitEvent(std::nullopt)->kind, Kind::Close);
}

// A virtual game controller plugged into SDL, as a real pad would be (SDL maps it as one).
class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Kobble test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        EXPECT_GE(index, 0) << SDL_GetError();
        joystick_ = SDL_JoystickOpen(index);
        EXPECT_NE(joystick_, nullptr) << SDL_GetError();
    }
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    // SDL reads the pad at its next update: a press and release set together would never be seen.
    void Hold(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0); }
    void Stick(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick_, axis, value); }
    void Unplug() {
        if (joystick_ == nullptr) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

class SdlPadTest : public SdlPlatformTest {
protected:
    void SetUp() override {
        // The test window may not hold the keyboard focus on a bare X server; the game's own window
        // takes pads only while it does.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SdlPlatformTest::SetUp();
    }
    // A pad button's press gives its key; holding and releasing it give nothing more.
    Key KeyOfButton(VirtualPad& pad, SDL_GameControllerButton button) {
        pad.Hold(button, true);
        const Key key = Next().key.key;
        EXPECT_EQ(NextUntil(platform->Now() + 50), std::nullopt) << "one key per press";
        pad.Hold(button, false);
        EXPECT_EQ(NextUntil(platform->Now() + 50), std::nullopt) << "the release is no key";
        return key;
    }
    // Whatever the platform did with the pad's plugging in arrives meanwhile.
    void Settle() { EXPECT_EQ(NextUntil(platform->Now() + 200), std::nullopt); }
};

TEST_F(SdlPadTest, ButtonsAndTheStickAreKeysAndPadsComeAndGo) {
    EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u) << "started once the first picture was up";
    auto pad = std::make_unique<VirtualPad>();
    Settle();
    const struct {
        SDL_GameControllerButton button;
        Key key;
    } buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, Key::Enter},          {SDL_CONTROLLER_BUTTON_B, Key::Escape},
        {SDL_CONTROLLER_BUTTON_X, Key::Tab},
        {SDL_CONTROLLER_BUTTON_BACK, Key::F1},          {SDL_CONTROLLER_BUTTON_START, Key::Start},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::Up},       {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::Down},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::Left},   {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::Right},
    };
    for (const auto& b : buttons) EXPECT_EQ(KeyOfButton(*pad, b.button), b.key) << b.button;
    pad->Hold(SDL_CONTROLLER_BUTTON_Y, true);  // a button without a key gives nothing
    EXPECT_EQ(NextUntil(platform->Now() + 50), std::nullopt);

    // The stick: one arrow per push, past the dead zone; no repeat within the first moments of a hold.
    pad->Stick(SDL_CONTROLLER_AXIS_LEFTX, 9000);
    EXPECT_EQ(NextUntil(platform->Now() + 50), std::nullopt) << "inside the dead zone";
    pad->Stick(SDL_CONTROLLER_AXIS_LEFTX, 30000);
    EXPECT_EQ(Next().key.key, Key::Right);
    pad->Stick(SDL_CONTROLLER_AXIS_LEFTX, 32767);
    EXPECT_EQ(NextUntil(platform->Now() + 50), std::nullopt) << "held: no repeat before the delay";
    pad->Stick(SDL_CONTROLLER_AXIS_LEFTX, 0);
    pad->Stick(SDL_CONTROLLER_AXIS_LEFTY, -30000);
    EXPECT_EQ(Next().key.key, Key::Up);
    pad->Stick(SDL_CONTROLLER_AXIS_LEFTY, 0);
    pad->Stick(SDL_CONTROLLER_AXIS_RIGHTX, 30000);  // the right stick moves nothing
    EXPECT_EQ(NextUntil(platform->Now() + 50), std::nullopt);

    // Unplugged and another plugged in while the game runs: the new one plays.
    pad.reset();
    Settle();
    VirtualPad another;
    Settle();
    EXPECT_EQ(KeyOfButton(another, SDL_CONTROLLER_BUTTON_A), Key::Enter);
    another.Stick(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    EXPECT_EQ(Next().key.key, Key::Down);
}

// Held long enough, a d-pad arrow or a stick push repeats like a held key until it is let go. The
// platform's own clock runs; only the order of what arrives is checked, with generous bounds.
TEST_F(SdlPadTest, AHeldArrowRepeatsUntilLetGo) {
    VirtualPad pad;
    Settle();
    const auto repeatsThenStops = [&](Key arrow, const std::function<void(bool)>& hold) {
        hold(true);
        EXPECT_EQ(Next().key.key, arrow) << "the press";
        for (int i = 0; i < 3; ++i) {
            const auto e = NextUntil(platform->Now() + 5000);
            ASSERT_TRUE(e) << "repeat " << i;
            EXPECT_EQ(e->kind, Kind::KeyDown);
            EXPECT_EQ(e->key.key, arrow);
        }
        hold(false);
        // Repeats already queued before the release may still arrive; then they stop for good.
        int late = 0;
        while (NextUntil(platform->Now() + 2 * RepeatDelayMs) && late < 100) ++late;
        EXPECT_LT(late, 100) << "let go, it stops";
    };
    repeatsThenStops(Key::Left, [&](bool down) { pad.Hold(SDL_CONTROLLER_BUTTON_DPAD_LEFT, down); });
    repeatsThenStops(Key::Down, [&](bool down) { pad.Stick(SDL_CONTROLLER_AXIS_LEFTY, down ? 30000 : 0); });
}

}  // namespace
}  // namespace kobble
