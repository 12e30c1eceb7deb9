// Level Mode (LevelGame) and its Level Summary (LevelSummary): levels, moves, the Check button, the
// six-second verdict and the end of the game.
#pragma once

#include <string>

#include "app/core/ScreenTable.h"

namespace kobble {

inline constexpr int kLevelSummaryMs = 6000;
inline constexpr const char* kLeaveLevelTitle = "ZORTA Kobble Level Mode";

ScreenEntry LevelGameScreen();
ScreenEntry LevelSummaryScreen();

// The Level Summary: verdict 1 qualified (with its cheer), -1..-5 goals missed, each with its
// message; 0 opened from the running level, with "Return to Game".
void ShowLevelSummary(App& app, int verdict, const std::string& message = {});

}  // namespace kobble
