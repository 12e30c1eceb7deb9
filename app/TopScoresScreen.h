// The Top Scores screen's flow: entering it, its four buttons and their hover, the blink, repaint.
#pragma once

#include "platform/Geometry.h"
#include "ui/TopScores.h"

namespace kobble {

struct App;

// The main menu's Top Scores button: a new visit, nothing lit, the scores not yet sent.
void OpenTopScores(App& app);
// The whole screen from the current tables: the title's pieces grow, the blink starts again (only
// while a table has a best score) and a cheer or a boo plays. In the state Demo (the attract mode's
// showing) the state stays, and there are no buttons and no sound.
void showTopScores(App& app);
// The tables changed under the screen (Ctrl+C empties them): while the Top Scores screen is shown it
// is drawn again from the current tables; any other screen is left alone.
void RefreshTopScores(App& app);
void RepaintTopScores(App& app);
void HandleTopScoresClick(App& app, Point p);
// The hover: the buttons are redrawn when the button under the pointer changes.
void HighlightTopScores(App& app, Point p);
// Timer 5: each first row with a best score switches between the rating and the name.
void BlinkTopScores(App& app);
// The Main Menu button and Escape: the blink ends and the main menu shows.
void LeaveTopScores(App& app);
ScoresButton TopScoresButtonAt(Point p);

}  // namespace kobble
