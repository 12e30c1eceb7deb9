// SPDX-License-Identifier: GPL-3.0-or-later
// The armed high-score entry: a finished Level or Practice score kept with the purpose of the typed
// text until a name comes (Enter, wherever the player is then) or the program ends.
#pragma once

#include "app/core/App.h"
#include "app/core/ScreenState.h"
#include "rules/GameMode.h"
#include "scores/ScoresFile.h"

namespace kobble {

inline constexpr int kHighScoreNameLength = 10;

// The purposes of a Level or Practice high-score name.
bool IsHighScorePurpose(TextEntryPurpose purpose);
// The game screen of a high-score purpose (LevelGame or PracticeGame), and a mode's table.
ScreenState GameScreenOf(TextEntryPurpose purpose);
ScoreTableKind TableOf(GameMode mode);

// The entry's state without its screen: the kept score of the game screen's game waits for a name.
void ArmHighScoreEntry(App& app, ScreenState gameScreen, int score, int level);
// The name typed so far (or the default name) and the kept score go into the table; the entry ends.
ScoresChange RecordHighScore(App& app);

// The window closes (or the program ends) while an entry is armed: the score is recorded as Enter
// would record it, under the name typed so far or the default name, rather than lost.
void KeepHighScoreAtClose(App& app);
// The program ended before a finished game's entry was opened (during a failed level's verdict): a
// score that makes the table is recorded under the default name all the same.
void KeepFinishedScoreAtClose(App& app, ScreenState gameScreen, int score, int level);

}  // namespace kobble
