// SPDX-License-Identifier: GPL-3.0-or-later
// Arming, recording and keeping a finished game's high score.
#include "app/core/HighScoreRecord.h"

#include "app/core/FileReports.h"
#include "platform/DataDirectory.h"

namespace kobble {

bool IsHighScorePurpose(TextEntryPurpose purpose) {
    return purpose == TextEntryPurpose::LevelScore || purpose == TextEntryPurpose::PracticeScore;
}

ScreenState ModeOf(TextEntryPurpose purpose) {
    return purpose == TextEntryPurpose::LevelScore ? ScreenState::LevelGame : ScreenState::PracticeGame;
}

ScoreTableKind TableOf(ScreenState mode) {
    return mode == ScreenState::LevelGame ? ScoreTableKind::Level : ScoreTableKind::Practice;
}

void ArmHighScoreEntry(App& app, ScreenState mode, int score, int level) {
    app.text.active = true;
    app.text.armedScore = score;
    app.text.armedLevel = level;
    app.text.purpose =
        mode == ScreenState::LevelGame ? TextEntryPurpose::LevelScore : TextEntryPurpose::PracticeScore;
    app.names.playerName.clear();
}

ScoresChange RecordHighScore(App& app) {
    const ScreenState mode = ModeOf(app.text.purpose);
    ConfirmPlayerName(app.names, app.text.typed);
    app.text.typed.clear();
    app.text.purpose = TextEntryPurpose::None;
    app.text.active = false;
    return insertScore(app.scores, TableOf(mode), app.names.playerName, app.text.armedScore, app.text.armedLevel,
                       app.config.dataDirectory / kScoresFileName, LockClockOf(app.platform));
}

void KeepHighScoreAtClose(App& app) {
    if (!app.text.active || !IsHighScorePurpose(app.text.purpose)) return;
    ReportScoresChange(app, RecordHighScore(app));
}

void KeepFinishedScoreAtClose(App& app, ScreenState mode, int score, int level) {
    if (!qualifies(TableFor(app.scores, TableOf(mode)), score)) return;
    ArmHighScoreEntry(app, mode, score, level);
    KeepHighScoreAtClose(app);
}

}  // namespace kobble
