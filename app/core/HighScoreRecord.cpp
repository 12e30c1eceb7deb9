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
    app.flags.textEntryActive = true;
    app.flags.pendingScore = score;
    app.flags.pendingLevel = level;
    app.flags.textEntryPurpose =
        mode == ScreenState::LevelGame ? TextEntryPurpose::LevelScore : TextEntryPurpose::PracticeScore;
    app.names.playerName.clear();
}

ScoresChange RecordHighScore(App& app) {
    const ScreenState mode = ModeOf(app.flags.textEntryPurpose);
    ConfirmPlayerName(app.names, app.flags.typedText);
    app.flags.typedText.clear();
    app.flags.textEntryPurpose = TextEntryPurpose::None;
    app.flags.textEntryActive = false;
    return insertScore(app.scores, TableOf(mode), app.names.playerName, app.flags.pendingScore, app.flags.pendingLevel,
                       app.config.dataDirectory / kScoresFileName);
}

void KeepHighScoreAtClose(App& app) {
    if (!app.flags.textEntryActive || !IsHighScorePurpose(app.flags.textEntryPurpose)) return;
    ReportScoresChange(app, RecordHighScore(app));
}

void KeepFinishedScoreAtClose(App& app, ScreenState mode, int score, int level) {
    if (!qualifies(TableFor(app.scores, TableOf(mode)), score)) return;
    ArmHighScoreEntry(app, mode, score, level);
    KeepHighScoreAtClose(app);
}

}  // namespace kobble
