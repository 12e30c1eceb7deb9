// SPDX-License-Identifier: GPL-3.0-or-later
// Each screen as a player reaches it from the main menu, by name: the whole-screen fingerprints and
// the table of every screen's keys start from the same places.
#pragma once

#include <climits>
#include <cstdint>
#include <memory>
#include <string>

#include "EmailRecords.h"
#include "GameScreenFixture.h"
#include "ui/Layout.h"

namespace kobble::testing {

inline constexpr Point kCheckButton{460, 167};
inline constexpr Point kCreditsSpiral{339, 33};

class ScreenReachTest : public FlowTest {
protected:
    // Each screen as a player reaches it from the main menu; NAME_focus is NAME after a Tab, the
    // keyboard's focus on its first button; NAME_shapes is NAME with the colour-blind shapes on.
    void Reach(const std::string& screen) {
        if (const auto shaped = screen.rfind("_shapes"); shaped != std::string::npos) {
            app->site.shapes = true;
            Reach(screen.substr(0, shaped));
        } else if (const auto focused = screen.rfind("_focus"); focused != std::string::npos) {
            Reach(screen.substr(0, focused));
            Press(Key::Tab);
            ASSERT_TRUE(app->views.focus.shown);
        } else if (screen == "practice_dealt") {
            Click(kPracticeModeButton);
        } else if (screen == "level_dealt") {
            Click(kLevelModeButton);
        } else if (screen == "versus_dealt") {
            Click(kVersusModeButton);
            Click(testing::kStartGame);
            ASSERT_EQ(app->screen, ScreenState::VersusGame);
        } else if (screen == "level_summary") {
            Click(kLevelModeButton);
            Click(kCheckButton);
            ASSERT_EQ(app->screen, ScreenState::LevelSummary);
        } else if (screen == "player_types") {
            Click(kVersusModeButton);
            ASSERT_EQ(app->screen, ScreenState::PlayerTypes);
        } else if (screen == "options") {
            Click(testing::kOptionsButton);
            ASSERT_EQ(app->screen, ScreenState::Options);
        } else if (screen == "shortcut_keys") {
            Click(testing::kOptionsButton);
            Click(testing::kViewShortcutKeys);
            ASSERT_EQ(app->screen, ScreenState::ShortcutKeys);
        } else if (screen == "split_screen_notice") {
            Click(testing::kSplitScreenButton);
            ASSERT_EQ(app->screen, ScreenState::SplitScreenNotice);
        } else if (screen == "email_setup") {
            Click({68, 257});  // Kobble Email
            ASSERT_EQ(app->screen, ScreenState::EmailSetup);
        } else if (screen == "top_scores") {
            FillTable(app->scores.levelScores, 12000);
            app->scores.practiceScores.entries[0] = {"Ann", 4000, 0};
            Click({520, 258});
            ASSERT_EQ(app->screen, ScreenState::TopScores);
        } else if (screen == "demo_gameplay") {
            ReachDemoTick(AttractItem::GameplayDemo, 150);  // a caption, the panel and a board with columns cleared
        } else if (screen == "demo_versus") {
            ReachDemoTick(AttractItem::VersusModeDemo, 120);  // seat 3's caption and its pointer's glide done
        } else if (screen == "attract_top_scores") {
            app->scores.practiceScores.entries[0] = {"Ann", 4000, 0};
            ReachAttractItem(AttractItem::TopScores);  // the tables without buttons
        } else if (screen == "credits_still") {
            ShowCreditsAt(CreditsAnimation::Still, 5000);  // card 4 with the sound pack's address
        } else if (screen == "credits_animated") {
            ShowCreditsAt(CreditsAnimation::Animating, 2000);  // card 1 with its pieces grown
        } else if (screen.rfind("email_", 0) == 0 && screen != "email_setup") {
            ReachReceivedGame(screen);
        } else if (screen == "high_score_entry") {
            FillTable(app->scores.practiceScores, INT_MIN / 2);
            Click(kPracticeModeButton);
            PlayToTheEndByColumnOne();
            TypeText("Ann");
            ASSERT_EQ(app->screen, ScreenState::HighScoreNameEntry);
        }
    }

    // A received two-player game opened on this machine, as the player meets it: while the splash
    // opens it, at the name entry, on its board, and with the move sent.
    void ReachReceivedGame(const std::string& screen) {
        const std::filesystem::path file = dir / "turn.kbl";
        WriteGameFile(file, PlayedRecord({0, 0, -1, -1}, 0, 3));
        app.reset();
        platform = std::make_unique<TestPlatform>(KOBBLE_TEST_RESOURCES, Scale());
        app = std::make_unique<App>(*platform, AppConfig{Seed(), file.string(), DataDirectory(), KOBBLE_TEST_RESOURCES},
                                    TheShell());
        StartUp(*app);
        app->site.transport.kind = MailTransportKind::Sendmail;
        app->site.transport.sendmailCommand = {"sh", "-c", "cat > /dev/null"};
        platform->Push(ExposeEvent());
        if (screen == "email_game_opened") {
            while (!(app->screen == ScreenState::EmailGameOpened && app->sequences.Running()) && HandleNextEvent(*app)) {
            }
            return;
        }
        Drain();
        ASSERT_EQ(app->screen, ScreenState::EmailNameEntry);
        if (screen == "email_name_entry") return;
        Press(Key::Enter);
        ASSERT_EQ(app->screen, ScreenState::EmailGame);
        if (screen == "email_game") return;
        Click(CellCentre(kBottomLeft));
        platform->Push(ClickEvent(ConfirmMoveCentre));
        Press(Key::Enter);  // the chat box takes it as its answer: its suggestion sent as it stands
        ASSERT_EQ(app->screen, ScreenState::EmailTurnOver);
    }
    // Attract item `item` as the idle menu starts it.
    void ReachAttractItem(AttractItem item) {
        app->attract.item = static_cast<AttractItem>(static_cast<int>(item) - 1);
        while (app->attract.item != item && HandleNextEvent(*app)) {
        }
        Settle();
        ASSERT_EQ(app->screen, ScreenState::Demo);
    }
    // Demo `item` of the attract mode after `tick` of its steps.
    void ReachDemoTick(AttractItem item, int tick) {
        ReachAttractItem(item);
        while (app->attract.demoTick < tick && HandleNextEvent(*app)) {
        }
        Settle();
        ASSERT_EQ(app->screen, ScreenState::Demo);
    }
    // The credits from the title's spiral, the screen as it was `ms` into the show.
    void ShowCreditsAt(CreditsAnimation form, std::uint64_t ms) {
        app->settings.options.creditsAnimation = form;
        const std::uint64_t start = platform->now;
        std::shared_ptr<Canvas::Snapshot> seen;
        platform->afterWait = [&] {
            if (!seen && platform->now - start >= ms) seen = platform->WindowCanvas().Save(ClientArea);
        };
        Click(kCreditsSpiral);
        platform->afterWait = nullptr;
        ASSERT_TRUE(seen);
        platform->WindowCanvas().Restore(*seen);
    }
};

}  // namespace kobble::testing
