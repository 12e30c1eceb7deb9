// SPDX-License-Identifier: GPL-3.0-or-later
// High scores are never lost in silence: two games on one data folder keep both entries, and a score
// that cannot be saved is shown in the game's message box with the file and the reason.
#include <gtest/gtest.h>

#include "AppFixture.h"
#include "app/core/GameFlow.h"
#include "scores/ScoresFile.h"

namespace kobble {
namespace {

// Enter on an armed Practice entry, the name typed.
void RecordPracticeScore(App& app, const std::string& name, int score) {
    OpenHighScoreEntry(app, ScreenState::PracticeGame, score, 0);
    app.text.typed = name;
    CommitHighScore(app);
}

class ScoresSavingTest : public testing::AppTest {
protected:
    std::filesystem::path ScoresFile() const { return DataDirectory() / kScoresFileName; }
};

TEST_F(ScoresSavingTest, TwoGamesOnOneDataFolderKeepBothEntries) {
    TestPlatform otherPlatform(KOBBLE_TEST_RESOURCES);
    App other(otherPlatform, AppConfig{7, "", DataDirectory(), KOBBLE_TEST_RESOURCES}, TheShell());
    StartUp(*app);
    StartUp(other);  // both read the empty tables
    RecordPracticeScore(*app, "Ann", 700);
    RecordPracticeScore(other, "Bob", 500);
    ScoreTables stored;
    loadScores(stored, ScoresFile());
    EXPECT_EQ(stored.practiceScores.entries[0], (ScoreEntry{"Ann", 700, 0}));
    EXPECT_EQ(stored.practiceScores.entries[1], (ScoreEntry{"Bob", 500, 0}));
    EXPECT_TRUE(platform->messages.empty());
    EXPECT_TRUE(otherPlatform.messages.empty());
}

TEST_F(ScoresSavingTest, AScoreThatCannotBeSavedIsShownWithTheFileAndTheReason) {
    StartUp(*app);
    std::filesystem::remove_all(DataDirectory());  // nothing can be written there any more
    RecordPracticeScore(*app, "Cy", 900);
    ASSERT_EQ(platform->messages.size(), 1u);
    const std::string& text = platform->messages[0].text;
    EXPECT_NE(text.find(ScoresFile().string()), std::string::npos) << text;
    EXPECT_NE(text.find("No such file or directory"), std::string::npos) << text;
    EXPECT_EQ(app->scores.practiceScores.entries[0], (ScoreEntry{"Cy", 900, 0})) << "the table still shows it";
}

}  // namespace
}  // namespace kobble
