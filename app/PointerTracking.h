// Pointer moves and the other mouse buttons: lit buttons, the prompt's hover, the shown cursor.
#pragma once

#include "platform/Platform.h"

namespace kobble {

struct App;

void HandlePointerMove(App& app, Point p);
// The menu-style screens' hover: each screen's lit button follows the pointer.
void HighlightMenuScreen(App& app, Point p);
// Left and right presses, right release and both double-clicks: the current cursor again, and on
// the main menu a postponed attract demo (not for the left double-click).
void HandleButtonPress(App& app, Event::Kind kind);

}  // namespace kobble
