// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score name entry's screen and its typing.
#include "app/screens/high_scores/HighScoreNameEntry.h"

#include "app/core/App.h"
#include "app/core/GameFlow.h"
#include "app/core/HighScoreRecord.h"
#include "app/core/Sound.h"
#include "platform/Latin1.h"
#include "ui/GameScreens.h"

namespace kobble {
namespace {

constexpr unsigned char kBackspace = 8;
// The scores file ends its names with byte 255: a name holding it would cut every later load.
constexpr unsigned char kNameEndMark = 255;

bool FitsScoresFile(unsigned char c) { return IsPrintableLatin1(c) && c != kNameEndMark; }

// The finished game whose score the armed entry keeps, or null when no high score is armed.
Game* ArmedGame(App& app) {
    const TextEntryPurpose purpose = app.text.purpose;
    return IsHighScorePurpose(purpose) ? ScreenAt(app, GameScreenOf(purpose)).game(app) : nullptr;
}

// The congratulations screen and its cheer, for the armed entry's table; nothing for any other purpose.
void ShowEntryScreen(App& app) {
    const Game* game = ArmedGame(app);
    if (game == nullptr) {
        ClearScreen(app);
        return;
    }
    const TextEntryPurpose purpose = app.text.purpose;
    DrawHighScoreEntryScreen(app.platform.WindowCanvas(), game->state, TableOf(ModeOfScreen(app, GameScreenOf(purpose))), app.text.typed);
    PlayEffect(app, purpose == TextEntryPurpose::LevelScore ? SoundEffect::Cheers2 : SoundEffect::Cheers);
}

// A repaint: the screen again, with the text typed so far.
void ArmTyping(App& app) { app.text.active = true; }

void TypeNameChar(App& app, unsigned char c) {
    std::string& text = app.text.typed;
    Canvas& canvas = app.platform.WindowCanvas();
    if (c == kBackspace) {
        if (text.empty()) return;
        EraseTypedText(canvas, text);
        text.pop_back();
    } else {
        if (!FitsScoresFile(c) || text.size() >= kHighScoreNameLength) return;
        text.push_back(static_cast<char>(c));
    }
    DrawTypedText(canvas, text);
}

}  // namespace

ScreenEntry HighScoreNameEntryScreen() {
    ScreenEntry screen;
    screen.game = ArmedGame;
    screen.open = ShowEntryScreen;
    screen.advance = ArmTyping;
    screen.draw = ShowEntryScreen;
    // The entry stays armed: a later Enter still records the score.
    screen.escape = ShowMainMenu;
    screen.typeChar = TypeNameChar;
    screen.commitText = CommitHighScore;
    return screen;
}

}  // namespace kobble
