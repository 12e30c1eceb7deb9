// Versus Mode on screen: starting a game, human clicks, computer runs, the winner and the repaint.
#pragma once

#include "platform/Geometry.h"

namespace kobble {

struct App;

// "Start Game" on the player-types screen: the set-up is saved and the game starts.
void StartVersusFromPlayerTypes(App& app);
void HandleVersusClick(App& app, Point p);
void RepaintVersusGame(App& app);

}  // namespace kobble
