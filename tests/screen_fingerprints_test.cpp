// SPDX-License-Identifier: GPL-3.0-or-later
// Whole screens drawn through the game's own event loop, compared with fingerprints of the pixels
// they showed when they were last approved: a change of drawing code that changes no picture keeps
// every screen pixel for pixel. To approve a deliberate change of a screen, run with
// KOBBLE_PRINT_FINGERPRINTS=1 and copy the printed lines into fixtures/screen_fingerprints.txt.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "ScreenReach.h"

namespace kobble {
namespace {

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

class ScreenFingerprintTest : public testing::ScreenReachTest,
                              public ::testing::WithParamInterface<std::tuple<const char*, int>> {
protected:
    int Scale() const override { return std::get<1>(GetParam()); }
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
