// SPDX-License-Identifier: GPL-3.0-or-later
// The split-screen notice (SplitScreenNotice), from the main menu: one button back.
// Its state: app.views.noticeHover; drawn by ui/InfoScreens.h.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

ScreenEntry SplitScreenNoticeScreen();

}  // namespace kobble
