// The end of a Level or Practice game: a score that makes its table opens the name entry, whose
// Enter records it and shows the finished game.
#pragma once

#include "app/App.h"
#include "app/ScreenState.h"

namespace kobble {

inline constexpr int kHighScoreNameLength = 10;

// The purposes of a Level or Practice high-score name.
bool IsHighScorePurpose(TextEntryPurpose purpose);

// A Level or Practice game is over: a score that makes the mode's table opens the name entry, any
// other is offered to the table (which ignores it) and the finished game is shown.
void EndSinglePlayerGame(App& app, ScreenState mode, int score, int level);

// The congratulations screen and the name entry. The score and level are kept with the armed entry,
// so that an Enter after Escape (the player may have started another game meanwhile) still records
// the score that earned the place.
void OpenHighScoreEntry(App& app, ScreenState mode, int score, int level);
// The entry's state without its screen: the kept score waits for a name.
void ArmHighScoreEntry(App& app, ScreenState mode, int score, int level);

// Enter on an armed entry: the name (or the default one) goes into the table with the kept score.
void CommitHighScore(App& app);

// The window closes (or the program ends) while an entry is armed: the score is recorded as Enter
// would record it, under the name typed so far or the default name, rather than lost.
void KeepHighScoreAtClose(App& app);
// The program ended before a finished game's entry was opened (during a failed level's verdict): a
// score that makes the table is recorded under the default name all the same.
void KeepFinishedScoreAtClose(App& app, ScreenState mode, int score, int level);

// The repaint of HighScoreNameEntry: the screen again, with the text typed so far.
void RepaintHighScoreEntry(App& app);

}  // namespace kobble
