// SPDX-License-Identifier: GPL-3.0-or-later
// Whole screens drawn through the game's own event loop, compared with fingerprints of the pixels
// they showed when they were last approved: a change of drawing code that changes no picture keeps
// every screen pixel for pixel. To approve a deliberate change of a screen, run with
// KOBBLE_PRINT_FINGERPRINTS=1 and copy the printed lines into fixtures/screen_fingerprints.txt.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "GameScreenFixture.h"

namespace kobble {
namespace {

using testing::kLevelModeButton;
using testing::kPracticeModeButton;
using testing::kVersusModeButton;

constexpr Point kCheckButton{460, 167};
constexpr Point kCreditsSpiral{339, 33};

// FNV-1a over the physical pixels.
std::uint64_t Fingerprint(const Canvas& canvas) {
    std::uint64_t h = 1469598103934665603ULL;
    for (const Rgb& p : testing::CanvasPixels(canvas)) {
        for (std::uint8_t byte : {p.r, p.g, p.b}) {
            h ^= byte;
            h *= 1099511628211ULL;
        }
    }
    return h;
}

std::map<std::string, std::string> ApprovedFingerprints() {
    std::map<std::string, std::string> approved;
    std::ifstream in(std::string(KOBBLE_TEST_FIXTURES) + "/screen_fingerprints.txt");
    std::string name;
    std::string value;
    while (in >> name >> value) approved[name] = value;
    return approved;
}

class ScreenFingerprintTest : public testing::FlowTest,
                              public ::testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    int Scale() const override { return std::get<1>(GetParam()); }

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
        } else if (screen == "high_score_entry") {
            FillTable(app->scores.practiceScores, INT_MIN / 2);
            Click(kPracticeModeButton);
            PlayToTheEndByColumnOne();
            TypeText("Ann");
            ASSERT_EQ(app->screen, ScreenState::HighScoreNameEntry);
        }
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

TEST_P(ScreenFingerprintTest, ScreenShowsWhatWasApproved) {
    const std::string screen = std::get<0>(GetParam());
    StartToMenu();
    Reach(screen);
    if (HasFatalFailure()) return;
    std::ostringstream value;
    value << std::hex << Fingerprint(platform->WindowCanvas());
    const std::string key = screen + "@" + std::to_string(Scale());
    // Kept for a person to look at: build/screenshots/screens/KEY.png.
    const std::filesystem::path pictures = std::filesystem::path(KOBBLE_BUILD_DIR) / "screenshots" / "screens";
    std::filesystem::create_directories(pictures);
    platform->WindowCanvas().SavePng(pictures / (key + ".png"));
    if (std::getenv("KOBBLE_PRINT_FINGERPRINTS") != nullptr) std::cout << key << " " << value.str() << "\n";
    const auto approved = ApprovedFingerprints();
    const auto it = approved.find(key);
    ASSERT_NE(it, approved.end()) << key << " has no approved fingerprint";
    EXPECT_EQ(value.str(), it->second) << key << " changed";
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFingerprintTest,
                         ::testing::Combine(::testing::Values("menu", "practice_dealt", "level_dealt",
                                                              "level_summary", "player_types", "versus_dealt",
                                                              "high_score_entry", "options", "shortcut_keys",
                                                              "split_screen_notice", "demo_gameplay", "demo_versus",
                                                              "credits_still", "credits_animated", "top_scores",
                                                              "attract_top_scores", "email_setup", "menu_focus",
                                                              "options_focus", "shortcut_keys_focus",
                                                              "split_screen_notice_focus", "player_types_focus",
                                                              "top_scores_focus", "email_setup_focus",
                                                              "demo_gameplay_shapes", "demo_versus_shapes",
                                                              "options_shapes", "top_scores_shapes",
                                                              "attract_top_scores_shapes", "credits_animated_shapes"),
                                            ::testing::Values(1, 2)));

}  // namespace
}  // namespace kobble
