// SPDX-License-Identifier: GPL-3.0-or-later
// The Versus set-up screen (PlayerTypes): seat editing by clicks, Start Game and Main Menu.
// Its state: app.settings.versusSeats and app.views.playerTypesHover; drawn by ui/PlayerTypes.h.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

ScreenEntry PlayerTypesScreen();

}  // namespace kobble
