// Input dispatch by ScreenState: repaint, clicks, Escape, commands and timer ticks.
#pragma once

#include "platform/Geometry.h"

namespace kobble {

struct App;

void RepaintScreen(App& app);
void HandleClick(App& app, Point p);
void HandleMenuClick(App& app, Point p);
void HandleEscape(App& app);
void HandleTimer(App& app, int timerId);
// The idle timer of the main menu starts again from now (only while DemoModeEnabled is 1).
void RestartAttractTimer(App& app);

}  // namespace kobble
