// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus on the screens' buttons and choices: arrows and Tab move it along the screen's
// focus order, Enter and Space press the button it is on as a click there would.
#pragma once

#include "platform/Platform.h"

namespace kobble {

struct App;

// A key the focus takes here and now: true when taken. The first arrow or Tab only shows the focus;
// Enter and Space are taken only while it shows and no text field is being typed in.
bool HandleFocusKey(App& app, const KeyPress& key);

// The pointer moved: the focus gives way to the pointer's hover, and stays on the stop under it for
// the next key.
void FocusFollowsPointer(App& app, Point p);

// A repaint draws the screen afresh, without the focus (the next arrow or Tab shows it again).
void ForgetKeyFocus(App& app);

}  // namespace kobble
