// The attract mode: after 30 s alone on the main menu the next item starts (the three demos, the top
// scores, the credits, and round again); leaving it by Escape or a repaint.
#pragma once

namespace kobble {

struct App;

inline constexpr int kAttractItems = 5;
inline constexpr int kAttractTopScores = 4;
inline constexpr int kAttractCredits = 5;

// Timer 1: the item after the one that ran last, when the demo option is on.
void StartNextAttractItem(App& app);
// Items 1..3 the demos, 4 the top scores for 30 s, 5 the credits.
void StartAttractItem(App& app, int item);
// Timer 4: the top scores have been shown for their 30 s.
void EndAttractTopScores(App& app);
// Escape in the state Demo: back to the main menu at once.
void LeaveDemo(App& app);
// A repaint in the state Demo ends what was shown and draws the main menu.
void RepaintDemo(App& app);

}  // namespace kobble
