// SPDX-License-Identifier: GPL-3.0-or-later
// Practice Mode (PracticeGame): one scored board, the no-Singles doubling, the high-score entry or
// the prompt, and the moves that can be taken back.
// Its state: app.practice (PracticeSession, with its take-backs) and app.prompt; drawn by
// ui/GameScreens.h.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

ScreenEntry PracticeGameScreen();

}  // namespace kobble
