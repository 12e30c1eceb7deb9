// The options screen's flow: opening it with its animation, the rows a click or a key changes, the
// buttons that leave it (and save the settings), the hover of those buttons.
#pragma once

#include "platform/Geometry.h"
#include "ui/OptionsScreen.h"

namespace kobble {

struct App;
struct Options;

// The pause after each frame of a changed row and of the O's as the screen opens: 2 ms Fast, 7 Normal.
int OptionRowPauseMs(bool fastAnimation);

// Whether a row's first choice (on, animating, Fast) is the one in force.
bool FirstChoiceInForce(const Options& options, OptionRow row);

// The whole screen for the current options and OptionsHover, with the opening animation; enters
// Options. A repaint, the main menu's Options button and the way back from the shortcut keys.
void DrawOptions(App& app);
// The main menu's Options button and the repaint: nothing lit.
void OpenOptions(App& app);
// The button under a point: the way back from the shortcut keys lights it too.
OptionsScreenButton OptionsButtonAt(Point p);

void HandleOptionsClick(App& app, Point p);
void HighlightOptions(App& app, Point p);

// A shortcut key flips the row's option, and redraws the row while the options screen shows.
void ToggleOption(App& app, OptionRow row);

// The row's choices in their new colours, then its O's grow (the option has already changed).
void ToggleOptionRow(App& app, OptionRow row);
// "Fast" and "Normal" fade to the new FastAnimation.
void FadeSpeedRow(App& app);

}  // namespace kobble
