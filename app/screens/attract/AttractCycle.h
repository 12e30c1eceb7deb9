// The attract mode (Demo): after 30 s alone on the main menu the next item starts (the three demos,
// the top scores, the credits, and round again); Escape or a repaint leads back to the menu.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

inline constexpr int kAttractItems = 5;
inline constexpr int kAttractTopScores = 4;
inline constexpr int kAttractCredits = 5;

ScreenEntry DemoScreen();

// Items 1..3 the demos, 4 the top scores for 30 s, 5 the credits.
void StartAttractItem(App& app, int item);

}  // namespace kobble
