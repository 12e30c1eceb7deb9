// SPDX-License-Identifier: GPL-3.0-or-later
// F2 and Escape on every screen of the table of screens, as a player reaches it: F2 shows the shapes
// at once where the screen shows pieces, and Escape leads where the screen's own button would.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ScreenReach.h"

namespace kobble {
namespace {

using testing::CanvasPixels;

// What F2 does to the picture: the screen shows pieces and is drawn again with the shapes at once
// (without an opening's pauses or sounds: the picture a full repaint then draws), or nothing of
// what it shows changes (the option is still toggled and kept), or the show takes the key between
// two cards and goes on to its end, or the splash of an opening game file takes the key as the cut
// to the game (no shapes).
enum class ShapesKey { RedrawsAtOnce, ChangesNothingShown, TakenBetweenCards, UsedUpByTheSplash };

struct ScreenKeysCase {
    ScreenState screen;
    const char* reach;  // the reaching fixture's name of the place
    ShapesKey f2;
    ScreenState afterEscape;
};

const ScreenKeysCase kScreens[] = {
    {ScreenState::MainMenu, "menu", ShapesKey::ChangesNothingShown, ScreenState::MainMenu},
    {ScreenState::LevelGame, "level_dealt", ShapesKey::RedrawsAtOnce, ScreenState::MainMenu},
    {ScreenState::LevelSummary, "level_summary", ShapesKey::ChangesNothingShown, ScreenState::LevelGame},
    {ScreenState::PracticeGame, "practice_dealt", ShapesKey::RedrawsAtOnce, ScreenState::MainMenu},
    {ScreenState::PlayerTypes, "player_types", ShapesKey::RedrawsAtOnce, ScreenState::MainMenu},
    {ScreenState::VersusGame, "versus_dealt", ShapesKey::RedrawsAtOnce, ScreenState::MainMenu},
    {ScreenState::Options, "options", ShapesKey::RedrawsAtOnce, ScreenState::MainMenu},
    {ScreenState::ShortcutKeys, "shortcut_keys", ShapesKey::ChangesNothingShown, ScreenState::Options},
    {ScreenState::SplitScreenNotice, "split_screen_notice", ShapesKey::ChangesNothingShown, ScreenState::MainMenu},
    {ScreenState::TopScores, "top_scores", ShapesKey::RedrawsAtOnce, ScreenState::MainMenu},
    {ScreenState::HighScoreNameEntry, "high_score_entry", ShapesKey::ChangesNothingShown, ScreenState::MainMenu},
    {ScreenState::EmailSetup, "email_setup", ShapesKey::ChangesNothingShown, ScreenState::MainMenu},
    {ScreenState::Demo, "demo_gameplay", ShapesKey::ChangesNothingShown, ScreenState::MainMenu},
    {ScreenState::Credits, "credits_first_card", ShapesKey::TakenBetweenCards, ScreenState::MainMenu},
    {ScreenState::EmailGameOpened, "email_game_opened", ShapesKey::UsedUpByTheSplash, ScreenState::EmailNameEntry},
    {ScreenState::EmailNameEntry, "email_name_entry", ShapesKey::ChangesNothingShown, ScreenState::EmailGame},
    {ScreenState::EmailGame, "email_game", ShapesKey::RedrawsAtOnce, ScreenState::MainMenu},
    {ScreenState::EmailTurnOver, "email_turn_over", ShapesKey::RedrawsAtOnce, ScreenState::MainMenu},
};

class ScreenKeysTest : public testing::ScreenReachTest {
protected:
    void Restart() {
        TearDown();
        SetUp();
    }
    void ReachCase(const ScreenKeysCase& c) {
        StartToMenu();
        if (std::string(c.reach) == "credits_first_card") {
            // The show is a sequence: the keys reach it between its cards.
            platform->Push(testing::ClickEvent(testing::kCreditsSpiral));
            while (!(app->screen == ScreenState::Credits && app->sequences.Running()) && HandleNextEvent(*app)) {
            }
        } else {
            Reach(c.reach);
        }
        ASSERT_EQ(app->screen, c.screen) << c.reach;
        platform->waits.clear();
        platform->sounds.clear();
    }
};

// A screen the table holds but this table does not: a new screen must say what its keys do.
TEST_F(ScreenKeysTest, EveryScreenOfTheTableHasARow) {
    std::set<int> rows;
    for (const ScreenKeysCase& c : kScreens) rows.insert(static_cast<int>(c.screen));
    for (int code = 0; code < kScreenCodes; ++code) {
        const ScreenEntry& entry = ScreenAt(*app, static_cast<ScreenState>(code));
        const bool used = entry.draw != nullptr || entry.advance != nullptr || entry.click != nullptr ||
                          entry.escape != nullptr || entry.open != nullptr;
        EXPECT_EQ(used, rows.count(code) == 1) << "screen code " << code;
    }
}

TEST_F(ScreenKeysTest, F2ShowsTheShapesAtOnceWhereTheScreenShowsPieces) {
    for (const ScreenKeysCase& c : kScreens) {
        SCOPED_TRACE(c.reach);
        ReachCase(c);
        const auto spirals = CanvasPixels(platform->WindowCanvas());
        Press(Key::F2);
        if (c.f2 == ShapesKey::UsedUpByTheSplash) {
            EXPECT_FALSE(app->site.shapes);
            EXPECT_NE(app->screen, c.screen) << "the splash went on";
            Restart();
            continue;
        }
        EXPECT_TRUE(app->site.shapes);
        if (c.f2 == ShapesKey::TakenBetweenCards) {
            EXPECT_EQ(app->screen, ScreenState::MainMenu);
            Restart();
            continue;
        }
        EXPECT_EQ(app->screen, c.screen);
        EXPECT_TRUE(platform->waits.empty()) << "no opening replayed";
        EXPECT_TRUE(platform->sounds.empty()) << "no sound again";
        const auto keyed = CanvasPixels(platform->WindowCanvas());
        if (c.f2 == ShapesKey::RedrawsAtOnce) {
            EXPECT_NE(keyed, spirals) << "nothing redrawn";
            Repaint();
            EXPECT_EQ(CanvasPixels(platform->WindowCanvas()), keyed) << "not the picture a repaint draws";
            Press(Key::F2);
            EXPECT_FALSE(app->site.shapes);
            const auto back = CanvasPixels(platform->WindowCanvas());
            EXPECT_NE(back, keyed) << "the shapes stayed";
            Repaint();
            EXPECT_EQ(CanvasPixels(platform->WindowCanvas()), back) << "and back";
        } else {
            EXPECT_EQ(keyed, spirals);
        }
        Restart();
    }
}

TEST_F(ScreenKeysTest, EscapeLeadsWhereTheScreensOwnWayBackLeads) {
    for (const ScreenKeysCase& c : kScreens) {
        SCOPED_TRACE(c.reach);
        ReachCase(c);
        Press(Key::Escape);
        EXPECT_EQ(app->screen, c.afterEscape);
        Restart();
    }
}

}  // namespace
}  // namespace kobble
