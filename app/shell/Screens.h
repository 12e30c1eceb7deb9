// SPDX-License-Identifier: GPL-3.0-or-later
// The table of screens, filled from the screens' own entries, and the shell as core reaches it.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

// The one table and the window's dispatch; an App is built with it (main, and each test).
const Shell& TheShell();

}  // namespace kobble
