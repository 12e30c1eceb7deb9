// Practice Mode on screen: entering it, new boards, moves, the end of the game and its repaint.
#pragma once

#include "platform/Geometry.h"

namespace kobble {

struct App;

// The main menu's Practice Mode button: the screen with the Practice list, then a new game.
void OpenPracticeMode(App& app);
// A new Practice board (the prompt's Yes, Ctrl+R during a game).
void StartPracticeGame(App& app);
// Ctrl+R: only while a Practice game is being played.
void RestartPracticeBoard(App& app);
void HandlePracticeClick(App& app, Point p);
void RepaintPracticeGame(App& app);

}  // namespace kobble
