// SPDX-License-Identifier: GPL-3.0-or-later
// A game controller's buttons and left stick as key presses: which key each button is, and one arrow
// per push of the stick, however it wobbles near the dead zone; a held arrow repeats as a held key.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/PadKeys.h"

namespace kobble {
namespace {

TEST(PadKeysTest, EachButtonIsTheKeyThatDoesItsWork) {
    const struct {
        PadButton button;
        Key key;
    } cases[] = {
        {PadButton::A, Key::Enter},   {PadButton::B, Key::Escape},  {PadButton::X, Key::Tab},  {PadButton::Back, Key::F1},
        {PadButton::Start, Key::Start}, {PadButton::Up, Key::Up},   {PadButton::Down, Key::Down},
        {PadButton::Left, Key::Left}, {PadButton::Right, Key::Right},
    };
    for (const auto& c : cases) {
        const Event e = PadButtonEvent(c.button);
        EXPECT_EQ(e.kind, Event::Kind::KeyDown);
        EXPECT_EQ(e.key.key, c.key);
        EXPECT_FALSE(e.key.ctrl || e.key.alt || e.key.shift) << "a pad press is a plain key";
    }
}

struct StickMove {
    int pad;
    PadAxis axis;
    int value;
};

struct StickCase {
    const char* name;
    std::vector<StickMove> moves;
    std::vector<Key> arrows;  // the key presses they give, in order
};

std::vector<Key> ArrowsOf(const std::vector<StickMove>& moves) {
    PadSticks sticks;
    std::vector<Key> arrows;
    for (const StickMove& m : moves)
        if (const auto e = sticks.Moved(m.pad, m.axis, m.value)) arrows.push_back(e->key.key);
    return arrows;
}

class PadSticksTest : public ::testing::TestWithParam<StickCase> {};

TEST_P(PadSticksTest, OneArrowPerPush) { EXPECT_EQ(ArrowsOf(GetParam().moves), GetParam().arrows); }

constexpr PadAxis X = PadAxis::LeftX;
constexpr PadAxis Y = PadAxis::LeftY;

const std::vector<StickCase> kStickCases = {
    {"inside_the_dead_zone", {{0, X, 12000}, {0, Y, -15999}, {0, X, -9000}}, {}},
    {"held_is_one_push", {{0, X, 16000}, {0, X, 25000}, {0, X, 32767}, {0, X, 20000}}, {Key::Right}},
    {"each_direction", {{0, X, 30000}, {0, X, 0}, {0, X, -30000}, {0, X, 0}, {0, Y, -30000}, {0, Y, 0}, {0, Y, 30000}},
     {Key::Right, Key::Left, Key::Up, Key::Down}},
    {"back_to_rest_then_again", {{0, Y, 20000}, {0, Y, 7999}, {0, Y, 20000}}, {Key::Down, Key::Down}},
    // Wobbling between the dead zone's edges is still the same push.
    {"wobble_is_no_new_push", {{0, Y, 20000}, {0, Y, 9000}, {0, Y, 20000}, {0, Y, 12000}, {0, Y, 17000}}, {Key::Down}},
    {"flicked_across", {{0, X, 30000}, {0, X, -30000}}, {Key::Right, Key::Left}},
    {"a_diagonal_gives_both", {{0, X, 30000}, {0, Y, 30000}}, {Key::Right, Key::Down}},
    {"two_pads_apart", {{0, X, 30000}, {1, X, 30000}, {0, X, 30000}}, {Key::Right, Key::Right}},
    {"the_lowest_value", {{0, Y, -32768}}, {Key::Up}},
};

INSTANTIATE_TEST_SUITE_P(Moves, PadSticksTest, ::testing::ValuesIn(kStickCases),
                         [](const ::testing::TestParamInfo<StickCase>& info) { return std::string(info.param.name); });

// A pad unplugged while its stick was pushed starts from rest when it comes back.
TEST(PadSticksForgetTest, AnUnpluggedPadStartsAgainFromRest) {
    PadSticks sticks;
    ASSERT_TRUE(sticks.Moved(3, X, 30000));
    ASSERT_TRUE(sticks.Moved(4, X, 30000));
    sticks.Forget(3);
    EXPECT_TRUE(sticks.Moved(3, X, 30000));
    EXPECT_FALSE(sticks.Moved(4, X, 30000)) << "the other pad's push goes on";
}

// A held arrow repeats as a held desktop key does, by the clock it is given.
struct RepeatStep {
    enum class Do { Down, Up, Forget, Take } what;
    int pad;
    Key arrow;
    std::uint64_t now;
};

struct RepeatCase {
    const char* name;
    std::vector<RepeatStep> steps;
    std::vector<std::uint64_t> repeatsAt;  // the times of the Take steps that gave the held arrow
};

class PadRepeatTest : public ::testing::TestWithParam<RepeatCase> {};

TEST_P(PadRepeatTest, RepeatsLikeAHeldKey) {
    PadRepeat repeat;
    std::optional<Key> lastDown;
    std::vector<std::uint64_t> at;
    using Do = RepeatStep::Do;
    for (const RepeatStep& s : GetParam().steps) {
        switch (s.what) {
            case Do::Down: repeat.Down(s.pad, s.arrow, s.now); lastDown = s.arrow; break;
            case Do::Up: repeat.Up(s.pad, s.arrow); break;
            case Do::Forget: repeat.Forget(s.pad); break;
            case Do::Take:
                if (const auto e = repeat.Take(s.now)) {
                    EXPECT_EQ(e->kind, Event::Kind::KeyDown);
                    EXPECT_EQ(e->key.key, s.arrow) << "at " << s.now;
                    at.push_back(s.now);
                }
                break;
        }
    }
    EXPECT_EQ(at, GetParam().repeatsAt);
}

using Do = RepeatStep::Do;
constexpr Key R = Key::Right;
constexpr Key L = Key::Left;
constexpr std::uint64_t T0 = 1000;
constexpr std::uint64_t First = T0 + RepeatDelayMs;

const std::vector<RepeatCase> kRepeatCases = {
    {"none_before_the_delay", {{Do::Down, 0, R, T0}, {Do::Take, 0, R, T0}, {Do::Take, 0, R, First - 1}}, {}},
    {"after_the_delay_then_at_the_rate",
     {{Do::Down, 0, R, T0},
      {Do::Take, 0, R, First},
      {Do::Take, 0, R, First + 1},
      {Do::Take, 0, R, First + RepeatEveryMs - 1},
      {Do::Take, 0, R, First + RepeatEveryMs},
      {Do::Take, 0, R, First + 2 * RepeatEveryMs}},
     {First, First + RepeatEveryMs, First + 2 * RepeatEveryMs}},
    // A game that was busy a whole second takes one arrow, not thirty at once.
    {"no_burst_after_a_stall",
     {{Do::Down, 0, R, T0}, {Do::Take, 0, R, First + 1000}, {Do::Take, 0, R, First + 1000}, {Do::Take, 0, R, First + 1000 + RepeatEveryMs}},
     {First + 1000, First + 1000 + RepeatEveryMs}},
    {"let_go_stops_it", {{Do::Down, 0, R, T0}, {Do::Take, 0, R, First}, {Do::Up, 0, R, 0}, {Do::Take, 0, R, First + 5000}}, {First}},
    // Only the arrow pressed last repeats, and from its own delay; letting go of the earlier one changes nothing.
    {"the_last_pressed_repeats",
     {{Do::Down, 0, R, T0}, {Do::Down, 0, L, T0 + 300}, {Do::Take, 0, L, First}, {Do::Up, 0, R, 0}, {Do::Take, 0, L, First + 300}},
     {First + 300}},
    {"another_pads_let_go_is_not_ours", {{Do::Down, 0, R, T0}, {Do::Up, 1, R, 0}, {Do::Take, 0, R, First}}, {First}},
    {"unplugged_stops_it", {{Do::Down, 2, R, T0}, {Do::Forget, 2, R, 0}, {Do::Take, 2, R, First}}, {}},
    {"another_pad_unplugged", {{Do::Down, 2, R, T0}, {Do::Forget, 3, R, 0}, {Do::Take, 2, R, First}}, {First}},
};

INSTANTIATE_TEST_SUITE_P(Holds, PadRepeatTest, ::testing::ValuesIn(kRepeatCases),
                         [](const ::testing::TestParamInfo<RepeatCase>& info) { return std::string(info.param.name); });

TEST(PadRepeatDueTest, DueOnlyWhileAnArrowIsHeld) {
    PadRepeat repeat;
    EXPECT_EQ(repeat.Due(), std::nullopt);
    repeat.Down(0, Key::Up, T0);
    EXPECT_EQ(repeat.Due(), First);
    ASSERT_TRUE(repeat.Take(First + 7));
    EXPECT_EQ(repeat.Due(), First + 7 + RepeatEveryMs);
    repeat.Up(0, Key::Up);
    EXPECT_EQ(repeat.Due(), std::nullopt);
}

}  // namespace
}  // namespace kobble
