// SPDX-License-Identifier: GPL-3.0-or-later
// Level Mode (LevelGame) and its Level Summary (LevelSummary): levels, moves, the Check button, the
// six-second verdict and the end of the game.
// Its state: app.level (LevelSession), app.views.checkButtonLit and summaryHover, app.prompt;
// drawn by ui/GameScreens.h.
#pragma once

#include <string>

#include "app/core/ScreenTable.h"

namespace kobble {

inline constexpr int kLevelSummaryMs = 6000;
inline constexpr const char* kLeaveLevelTitle = "ZORTA Kobble Level Mode";

ScreenEntry LevelGameScreen();
ScreenEntry LevelSummaryScreen();

// The Level Summary: qualified (with its cheer) or failed, each with its message; or opened from the
// running level, with "Return to Game".
void ShowLevelSummary(App& app, Verdict verdict, const std::string& message = {});

}  // namespace kobble
