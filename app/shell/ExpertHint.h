// Ctrl+Shift+H: the expert hint. The pointer glides to the first move of the best line the expert
// search finds for the board (Level and Practice Mode); nothing is selected or played.
#pragma once

#include "rules/MoveRecord.h"

namespace kobble {

struct App;

// Returns the hinted cell; (0, 0) when there is no board in play to hint on.
MoveRecord ShowExpertHint(App& app);

}  // namespace kobble
