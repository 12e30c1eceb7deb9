// SPDX-License-Identifier: GPL-3.0-or-later
// Starting programs without a shell: arguments pass through untouched, failures are reported.
#include <gtest/gtest.h>

#include "platform/Process.h"

namespace kobble {
namespace {

TEST(Process, ArgumentsReachTheProgramWithoutAShell) {
    const auto r = RunProcess({"printf", "%s|", "a b", "$(echo no)", ";rm -rf x"});
    ASSERT_TRUE(r.started);
    EXPECT_EQ(r.exitStatus, 0);
    EXPECT_EQ(r.output, "a b|$(echo no)|;rm -rf x|");
}

TEST(Process, InputOutputAndStatus) {
    const std::string big(200000, 'x');  // more than a pipe holds, both ways
    const auto cat = RunProcess({"cat"}, big);
    EXPECT_EQ(cat.output, big);
    const auto fail = RunProcess({"sh", "-c", "exit 67"});
    EXPECT_TRUE(fail.started);
    EXPECT_EQ(fail.exitStatus, 67);
    EXPECT_FALSE(RunProcess({"/no/such/program"}).started);
    EXPECT_FALSE(StartDetached({"/no/such/program"}));
    EXPECT_TRUE(StartDetached({"true"}));
}

// A watched start: an early failure status means not started; a program still running when the watch
// ends, or one that ends well, was started.
TEST(Process, WatchedStartReportsAnEarlyFailure) {
    EXPECT_FALSE(StartDetached({"sh", "-c", "exit 3"}, 5000));
    EXPECT_TRUE(StartDetached({"true"}, 5000));
    EXPECT_TRUE(StartDetached({"sleep", "10"}, 50));
    EXPECT_TRUE(StartDetached({"sh", "-c", "exit 3"}));  // unwatched, only the start counts
}

}  // namespace
}  // namespace kobble
