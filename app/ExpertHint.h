// Ctrl+Shift+H: the expert hint. The pointer glides to the first move of the best line the expert
// search finds for the board (Level and Practice Mode); nothing is selected or played.
#pragma once

namespace kobble {

struct App;

void ShowExpertHint(App& app);

}  // namespace kobble
