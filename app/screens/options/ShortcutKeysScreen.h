// SPDX-License-Identifier: GPL-3.0-or-later
// The shortcut keys (ShortcutKeys), reached from the options screen: its one button and Escape lead
// back there.
// Its state: app.views.shortcutHover; drawn by ui/InfoScreens.h.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

ScreenEntry ShortcutKeysScreen();

}  // namespace kobble
