// SPDX-License-Identifier: GPL-3.0-or-later
// A game controller's buttons and left stick as key presses: which key each button is, and one arrow
// per push of the stick, however long it is held and however it wobbles near the dead zone.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace kobble
