// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-blind shapes option: kept in kobble.conf ("Shapes = on"), toggled by F2 at once.
#pragma once

namespace kobble {

struct App;

// Switches the shapes on or off, stores the choice and redraws a screen that shows pieces.
void ToggleShapes(App& app);

}  // namespace kobble
