// SPDX-License-Identifier: GPL-3.0-or-later
// The window's events to the current screen's handlers, through the table of screens.
#pragma once

#include "app/core/Timers.h"
#include "platform/Platform.h"

namespace kobble {

struct App;

void RepaintScreen(App& app);
void HandleClick(App& app, Point p);
// The menu and information screens' clicks.
void HandleMenuClick(App& app, Point p);
void HandleEscape(App& app);
// A tick reaches the screen that started its timer, whatever the window shows by then.
void HandleTimer(App& app, TimerId timerId);
void HandlePointerMove(App& app, Point p);
// Left and right presses, right release and both double-clicks: the current cursor again, and on
// the main menu a postponed attract demo (not for the left double-click).
void HandleButtonPress(App& app, Event::Kind kind);

}  // namespace kobble
