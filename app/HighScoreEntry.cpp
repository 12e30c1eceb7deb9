// The high-score name entry's screen, its start and its commit.
#include "app/HighScoreEntry.h"

#include "app/App.h"
#include "app/GameFlow.h"
#include "app/FileReports.h"
#include "app/Sound.h"
#include "platform/DataDirectory.h"

namespace kobble {
namespace {

ScreenState ModeOf(TextEntryPurpose purpose) {
    return purpose == TextEntryPurpose::LevelScore ? ScreenState::LevelGame : ScreenState::PracticeGame;
}

// The congratulations screen and its cheer, for the armed entry's table; nothing for any other purpose.
void ShowEntryScreen(App& app) {
    const TextEntryPurpose purpose = app.flags.textEntryPurpose;
    if (!IsHighScorePurpose(purpose)) {
        ClearScreen(app);
        return;
    }
    DrawHighScoreEntryScreen(app.platform.Screen(), app.game.state, TableOf(ModeOf(purpose)), app.flags.typedText);
    PlayEffect(app, purpose == TextEntryPurpose::LevelScore ? Sounds::Cheers2 : Sounds::Cheers);
}

// The name typed so far (or the default name) and the kept score go into the table; the entry ends.
ScoresChange RecordHighScore(App& app) {
    const ScreenState mode = ModeOf(app.flags.textEntryPurpose);
    ConfirmPlayerName(app.names, app.flags.typedText);
    app.flags.typedText.clear();
    app.flags.textEntryPurpose = TextEntryPurpose::None;
    app.flags.textEntryActive = false;
    return insertScore(app.scores, TableOf(mode), app.names.playerName, app.flags.pendingScore, app.flags.pendingLevel,
                       app.config.dataDirectory / kScoresFileName);
}

}  // namespace

bool IsHighScorePurpose(TextEntryPurpose purpose) {
    return purpose == TextEntryPurpose::LevelScore || purpose == TextEntryPurpose::PracticeScore;
}

void EndSinglePlayerGame(App& app, ScreenState mode, int score, int level) {
    if (qualifies(TableFor(app.scores, TableOf(mode)), score)) {
        OpenHighScoreEntry(app, mode, score, level);
        return;
    }
    app.flags.textEntryActive = false;
    ShowFinishedGame(app, mode);
}

void OpenHighScoreEntry(App& app, ScreenState mode, int score, int level) {
    ArmHighScoreEntry(app, mode, score, level);
    app.flags.screenState = ScreenState::HighScoreNameEntry;
    ShowEntryScreen(app);
}

void ArmHighScoreEntry(App& app, ScreenState mode, int score, int level) {
    app.flags.textEntryActive = true;
    app.flags.pendingScore = score;
    app.flags.pendingLevel = level;
    app.flags.textEntryPurpose =
        mode == ScreenState::LevelGame ? TextEntryPurpose::LevelScore : TextEntryPurpose::PracticeScore;
    app.names.playerName.clear();
}

void KeepFinishedScoreAtClose(App& app, ScreenState mode, int score, int level) {
    if (!qualifies(TableFor(app.scores, TableOf(mode)), score)) return;
    ArmHighScoreEntry(app, mode, score, level);
    KeepHighScoreAtClose(app);
}

void CommitHighScore(App& app) {
    const ScreenState mode = ModeOf(app.flags.textEntryPurpose);
    const ScoresChange change = RecordHighScore(app);
    // A game started after Escape left the entry armed keeps its board: the finished game's screen is
    // drawn over it, as the player asked for by pressing Enter.
    ShowFinishedGame(app, mode);
    ReportScoresChange(app, change);
}

void KeepHighScoreAtClose(App& app) {
    if (!app.flags.textEntryActive || !IsHighScorePurpose(app.flags.textEntryPurpose)) return;
    ReportScoresChange(app, RecordHighScore(app));
}

void RepaintHighScoreEntry(App& app) {
    app.flags.textEntryActive = true;
    ShowEntryScreen(app);
}

}  // namespace kobble
