// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score name entry (HighScoreNameEntry): the congratulations, the name typed, Enter.
// Its state: app.text (TextEntry); drawn by ui/GameScreens.h.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

ScreenEntry HighScoreNameEntryScreen();

}  // namespace kobble
