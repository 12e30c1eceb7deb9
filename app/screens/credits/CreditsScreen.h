// SPDX-License-Identifier: GPL-3.0-or-later
// The credits (Credits): fourteen cards in turn, then the main menu; Escape ends the show at the next
// card change.
// Its state: the running show's own sequence, app.settings.options.creditsAnimation; drawn by
// ui/Credits.h.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

// Opened by the main menu's Credits button (the spiral in the title) and by the attract cycle.
ScreenEntry CreditsScreen();

}  // namespace kobble
