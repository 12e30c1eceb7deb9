// SPDX-License-Identifier: GPL-3.0-or-later
// Bringing the game from launch to its first screen, and the splash (the end is app/core/ProgramEnd.h).
#pragma once

#include "app/core/Sequence.h"

namespace kobble {

struct App;

// The start-up sequence up to the first repaint.
void StartUp(App& app);

// The first part of a repaint while the splash is pending: the splash picture, its sound, five seconds.
Sequence ShowSplash(App& app);

}  // namespace kobble
