// The colour-blind shapes option: kept in kobble.conf ("Shapes = on"), toggled by a key at once.
#pragma once

#include "ui/PieceStyle.h"

namespace kobble {

struct App;

PieceStyle PieceStyleOf(const App& app);

// Switches the shapes on or off, stores the choice and redraws a screen that shows pieces.
void ToggleShapes(App& app);

}  // namespace kobble
