// The Versus set-up screen's flow: opening it, seat editing by clicks, its buttons and repaint.
#pragma once

#include "platform/Geometry.h"

namespace kobble {

struct App;

// The main menu's Versus Mode button.
void OpenPlayerTypes(App& app);
void HandlePlayerTypesClick(App& app, Point p);
void RepaintPlayerTypes(App& app);
// Which button a point is on: 1 "Start Game", 2 "Main Menu", 0 neither.
int PlayerTypesButtonAt(Point p);

}  // namespace kobble
