// SPDX-License-Identifier: GPL-3.0-or-later
// The Top Scores screen (TopScores): the two tables, the blink of their best entries, and its four
// buttons (send the scores in, the online scores, reset, the main menu).
// Its state: app.scores and the app.views topScores* fields; drawn by ui/TopScores.h.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

ScreenEntry TopScoresScreen();

// The whole screen from the current tables: the title's pieces grow, the blink starts again (only
// while a table has a best score) and a cheer or a boo plays. In the state Demo (the attract mode's
// showing) the state stays, and there are no buttons and no sound.
void showTopScores(App& app);
// The tables changed under the screen (Ctrl+C empties them): while the Top Scores screen is shown it
// is drawn again from the current tables; any other screen is left alone.
void RefreshTopScores(App& app);

}  // namespace kobble
