// SPDX-License-Identifier: GPL-3.0-or-later
// Arming, recording and keeping a finished game's high score.
#include "app/core/HighScoreRecord.h"

#include "app/core/FileReports.h"
#include "app/core/ScreenTable.h"
#include "platform/DataDirectory.h"

namespace kobble {

// Holds a finished game's score in app.text until a name arrives, then puts it into its table and
// the scores file. Arming stores the score, level and purpose; recording finds the table from that
// purpose and disarms the entry. The two closing functions go through the same recording.
bool IsHighScorePurpose(TextEntryPurpose purpose) {
    return purpose == TextEntryPurpose::LevelScore || purpose == TextEntryPurpose::PracticeScore;
}

ScreenState GameScreenOf(TextEntryPurpose purpose) {
    // Anything but LevelScore gives PracticeGame, None included, so the purpose must be known to
    // be a high-score one.
    return purpose == TextEntryPurpose::LevelScore ? ScreenState::LevelGame : ScreenState::PracticeGame;
}

ScoreTableKind TableOf(GameMode mode) {
    return mode == GameMode::Level ? ScoreTableKind::Level : ScoreTableKind::Practice;
}

void ArmHighScoreEntry(App& app, ScreenState gameScreen, int score, int level) {
    app.text.active = true;
    app.text.armedScore = score;
    app.text.armedLevel = level;
    app.text.purpose = ModeOfScreen(app, gameScreen) == GameMode::Level ? TextEntryPurpose::LevelScore
                                                                        : TextEntryPurpose::PracticeScore;
    app.names.playerName.clear();
}

ScoresChange RecordHighScore(App& app) {
    // The table is chosen first, because the purpose it depends on is reset below.
    const ScoreTableKind table = TableOf(ModeOfScreen(app, GameScreenOf(app.text.purpose)));
    ConfirmPlayerName(app.names, app.text.typed);
    app.text.typed.clear();
    app.text.purpose = TextEntryPurpose::None;
    app.text.active = false;
    return insertScore(app.scores, table, app.names.playerName, app.text.armedScore, app.text.armedLevel,
                       app.config.dataDirectory / kScoresFileName, LockClockOf(app.platform));
}

void KeepHighScoreAtClose(App& app) {
    // An active entry of another purpose is typed text without a score and is left alone.
    if (!app.text.active || !IsHighScorePurpose(app.text.purpose)) return;
    ReportScoresChange(app, RecordHighScore(app));
}

void KeepFinishedScoreAtClose(App& app, ScreenState gameScreen, int score, int level) {
    if (!qualifies(TableFor(app.scores, TableOf(ModeOfScreen(app, gameScreen))), score)) return;
    // Arming sets what the check in KeepHighScoreAtClose asks for, so the score is recorded at
    // once.
    ArmHighScoreEntry(app, gameScreen, score, level);
    KeepHighScoreAtClose(app);
}

}  // namespace kobble
