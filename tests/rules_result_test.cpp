// SPDX-License-Identifier: GPL-3.0-or-later
// Result, the value-or-reason every parser, check and send returns; KOBBLE_ASSERT, the invariants'
// check of the Debug, sanitizer and fuzz builds.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "PieceNames.h"
#include "base/Assert.h"
#include "rules/Move.h"
#include "base/Result.h"
#include "rules/Seats.h"
#include "rules_test_support.h"

namespace kobble {
namespace {

using test::BoardFromBottomRows;

Result<int> Half(int n) {
    if (n % 2 != 0) return Fail("odd: " + std::to_string(n));
    return n / 2;
}

enum class Why { TooBig, Negative };

Result<void, Why> InRange(int n) {
    if (n < 0) return Fail(Why::Negative);
    if (n > 9) return Fail(Why::TooBig);
    return {};
}

TEST(ResultType, HoldsTheValueOrTheReason) {
    const Result<int> half = Half(8);
    ASSERT_TRUE(half.ok());
    EXPECT_EQ(half.value(), 4);
    const Result<int> odd = Half(7);
    ASSERT_FALSE(odd.ok());
    EXPECT_EQ(odd.reason(), "odd: 7");

    const struct {
        int n;
        std::optional<Why> why;
    } cases[] = {{0, std::nullopt}, {9, std::nullopt}, {-1, Why::Negative}, {10, Why::TooBig}};
    for (const auto& c : cases) {
        const Result<void, Why> checked = InRange(c.n);
        EXPECT_EQ(checked.ok(), !c.why) << c.n;
        if (c.why) {
            EXPECT_EQ(checked.reason(), *c.why) << c.n;
        }
    }
}

// A value and a reason of the same type stay apart; a value moves out whole.
TEST(ResultType, TellsAValueFromAReasonOfTheSameType) {
    const Result<std::string> value = std::string("a line");
    const Result<std::string> reason = Fail("a line");
    EXPECT_TRUE(value.ok());
    EXPECT_FALSE(reason.ok());
    EXPECT_EQ(value.value(), reason.reason());
    Result<std::vector<int>> many = std::vector<int>(1000, 7);
    const std::vector<int> taken = std::move(many).value();
    EXPECT_EQ(taken.size(), 1000u);
}

// Misuse is a fault of the caller: never undefined, whether or not the assertions are on.
TEST(ResultType, AskingAFailureForItsValueNeverReadsGarbage) {
    if (kAssertionsOn) GTEST_SKIP() << "the assertion stops the program (see the death test)";
    const Result<int> odd = Half(7);
    EXPECT_ANY_THROW(static_cast<void>(odd.value()));
    EXPECT_ANY_THROW(static_cast<void>(Half(8).reason()));
}

// Off, the condition is compiled but never evaluated; on, a broken one stops the program at once,
// naming it.
TEST(InvariantAssert, RunsOnlyWhereTheBuildTurnsItOn) {
    int evaluated = 0;
    KOBBLE_ASSERT(++evaluated > 0);
    EXPECT_EQ(evaluated, kAssertionsOn ? 1 : 0);
}

TEST(InvariantAssertDeathTest, BrokenInvariantsStopTheProgram) {
    if (!kAssertionsOn) GTEST_SKIP() << "assertions are off in this build";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    int number = 0;  // not a constant: the seat is made at run time
    EXPECT_DEATH(static_cast<void>(Seat(number)), "invariant broken: number >= 1");
    number = kMaxSeats + 1;
    EXPECT_DEATH(static_cast<void>(Seat(number)), "invariant broken: number >= 1");
    EXPECT_DEATH(static_cast<void>(Half(7).value()), "invariant broken: ok\\(\\)");

    Game game;
    game.board = BoardFromBottomRows({"1200000000"});
    EXPECT_DEATH(SelectAt(game, {3, 10}), "invariant broken: IsPlayCell");  // an empty cell
    EXPECT_DEATH(SelectAt(game, {0, 10}), "invariant broken: IsPlayCell");  // the border

    // A column count short of the board's columns: closing the emptied first column leaves a gap
    // left of the second, and the move says so.
    game.state.columnCount = 1;
    SelectAt(game, {1, 10});
    NullMoveView silent;
    EXPECT_DEATH(ExecuteMove(game, {}, silent), "invariant broken: CheckBoardInvariants");
}

}  // namespace
}  // namespace kobble
