// The Versus set-up screen's flow: opening it, seat editing by clicks, its buttons and repaint.
#pragma once

#include "platform/Geometry.h"
#include "ui/PlayerTypes.h"

namespace kobble {

struct App;

// The main menu's Versus Mode button.
void OpenPlayerTypes(App& app);
void HandlePlayerTypesClick(App& app, Point p);
void RepaintPlayerTypes(App& app);
// Which button a point is on.
PlayerTypesButton PlayerTypesButtonAt(Point p);

}  // namespace kobble
