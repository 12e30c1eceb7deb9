// The high-score name entry: echo of typed text, Backspace, the 10-character limit, Enter.
#include "app/TextEntry.h"

#include "app/App.h"
#include "app/GameFlow.h"
#include "platform/DataDirectory.h"
#include "ui/GameScreens.h"
#include "ui/TextColours.h"
#include "ui/Screen.h"

namespace kobble {
namespace {

constexpr Rect kEchoArea{250, 281, 550, 330};
constexpr char kBackspace = 8;

bool IsHighScorePurpose(int purpose) {
    return purpose == TextEntryLevelScore || purpose == TextEntryPracticeScore;
}

// Drawing the text in black over itself takes it away before a shorter text is drawn.
void EraseTypedText(App& app) {
    app.platform.Screen().DrawText(app.flags.typedText, kEchoArea, DisplayFont36, TextColour::Black,
                                   TextAlign::Left, TextColour::Black);
}

void CommitHighScore(App& app) {
    const int purpose = app.flags.textEntryPurpose;
    const ScreenState mode = purpose == TextEntryLevelScore ? ScreenState::LevelGame : ScreenState::PracticeGame;
    ConfirmPlayerName(app.names, app.flags.typedText);
    app.flags.typedText.clear();
    app.flags.textEntryPurpose = 0;
    app.flags.textEntryActive = 0;
    insertScore(app.scores, TableOf(mode), app.names.playerName, app.flags.pendingScore,
                app.flags.pendingLevel, app.config.dataDirectory / kScoresFileName);
    // A game started after Escape left the entry armed is over now: its board would otherwise take
    // clicks as moves of the finished mode.
    if (!IsBoardEmpty(app.game.board)) app.game.board = Board{};
    ShowFinishedGame(app, mode);
}

}  // namespace

void OpenHighScoreEntry(App& app, ScreenState mode, int score, int level) {
    app.flags.textEntryActive = 1;
    app.flags.screenState = ScreenState::HighScoreNameEntry;
    app.flags.pendingScore = score;
    app.flags.pendingLevel = level;
    app.flags.textEntryPurpose = static_cast<int>(mode);
    app.names.playerName.clear();
    ShowHighScoreEntryScreen(app, static_cast<int>(mode));
    if (!app.flags.typedText.empty()) DrawTypedText(app);
}

void HandleChar(App& app, unsigned char c) {
    if (app.flags.textEntryActive != 1 || !IsHighScorePurpose(app.flags.textEntryPurpose)) return;
    std::string& text = app.flags.typedText;
    if (c == kBackspace) {
        if (text.empty()) return;
        EraseTypedText(app);
        text.pop_back();
    } else {
        if (text.size() >= kHighScoreNameLength) return;
        text.push_back(static_cast<char>(c));
    }
    DrawTypedText(app);
}

void HandleEnter(App& app) {
    if (app.flags.textEntryActive != 1) return;
    if (IsHighScorePurpose(app.flags.textEntryPurpose)) CommitHighScore(app);
}

void RepaintHighScoreEntry(App& app) {
    ClearScreen(app);
    app.flags.textEntryActive = 1;
    ShowHighScoreEntryScreen(app, app.flags.textEntryPurpose);
    if (!app.flags.typedText.empty()) DrawTypedText(app);
}

}  // namespace kobble
