// SPDX-License-Identifier: GPL-3.0-or-later
// The Versus set-up screen (PlayerTypes): seat editing by clicks, Start Game and Main Menu.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

ScreenEntry PlayerTypesScreen();

}  // namespace kobble
