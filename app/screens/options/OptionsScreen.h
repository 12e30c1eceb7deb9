// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen (Options): opening it with its animation, the rows a click or a key changes,
// the buttons that leave it (and save the settings), the hover of those buttons.
// Its state: app.settings.options and app.views.optionsHover; drawn by ui/OptionsScreen.h.
#pragma once

#include "app/core/Sequence.h"

#include "app/core/ScreenTable.h"
#include "base/Geometry.h"
#include "ui/OptionsScreen.h"

namespace kobble {

ScreenEntry OptionsScreen();

// The pause after each frame of a changed row and of the O's as the screen opens: 2 ms Fast, 7 Normal.
int OptionRowPauseMs(bool fastAnimation);

// The whole screen for the current options and OptionsHover, with the opening animation.
void DrawOptions(App& app);
// The button under a point: the way back from the shortcut keys lights it too.
OptionsScreenButton OptionsButtonAt(Point p);

// The row's choices in their new colours, then its O's grow (the option has already changed).
Sequence ToggleOptionRow(App& app, OptionRow row);
// "Fast" and "Normal" fade to the new FastAnimation.
Sequence FadeSpeedRow(App& app);

}  // namespace kobble
