// Level Mode on screen: levels, moves, the Check button and the Level Summary, the end of the game.
#pragma once

#include <string>

#include "platform/Geometry.h"

namespace kobble {

struct App;

inline constexpr int kLevelSummaryMs = 6000;

// The main menu's Level Mode button and the prompt's Yes: a new game at level 1.
void OpenLevelMode(App& app);
void HandleLevelClick(App& app, Point p);
void RepaintLevelGame(App& app);

inline constexpr const char* kLeaveLevelTitle = "ZORTA Kobble Level Mode";
// Escape during a level: the main menu, asked first when the run has points (No keeps the board).
void EscapeLevelGame(App& app);

// The summary opened with the Check button: "Return to Game" (or Escape) restores the level.
void HandleLevelSummaryClick(App& app, Point p);
void ReturnToLevel(App& app);
void RepaintLevelSummary(App& app);

// The Level Summary: verdict 1 qualified (with its cheer), -1..-5 goals missed, each with its
// message; 0 opened from the running level, with "Return to Game".
void ShowLevelSummary(App& app, int verdict, const std::string& message = {});

}  // namespace kobble
