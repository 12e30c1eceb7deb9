// SPDX-License-Identifier: GPL-3.0-or-later
// The two information screens of the menus: the list of shortcut keys and the split-screen notice,
// each with one way back whose text is white while the pointer is on it.
#pragma once

#include "platform/Canvas.h"

namespace kobble {

void DrawShortcutKeys(Canvas& canvas, bool returnLit);
// "Return to the Options Screen" alone, on black.
void DrawShortcutReturn(Canvas& canvas, bool lit);

void DrawSplitScreenNotice(Canvas& canvas, bool returnLit);
// "Return to the Main Menu" alone, on black.
void DrawNoticeReturn(Canvas& canvas, bool lit);

}  // namespace kobble
