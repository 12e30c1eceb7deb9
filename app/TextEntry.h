// Typed text: the high-score name entry (Level and Practice), its echo, Backspace, limit and Enter.
#pragma once

#include "app/ScreenState.h"

namespace kobble {

struct App;

inline constexpr int TextEntryLevelScore = 1;     // purpose: a Level Mode high score
inline constexpr int TextEntryPracticeScore = 4;  // purpose: a Practice Mode high score
inline constexpr int kHighScoreNameLength = 10;

// A finished Level or Practice game made the table: the congratulations screen and the name entry.
// The score and level are kept with the armed entry, so that an Enter after Escape (the player may
// have started a Versus game meanwhile) still records the score that earned the place.
void OpenHighScoreEntry(App& app, ScreenState mode, int score, int level);

// One typed byte (Backspace is 8); nothing unless an entry is armed.
void HandleChar(App& app, unsigned char c);

// The Enter key: commits an armed high-score entry, wherever the player is.
void HandleEnter(App& app);

// The repaint of HighScoreNameEntry: the screen again, with the text typed so far.
void RepaintHighScoreEntry(App& app);

}  // namespace kobble
