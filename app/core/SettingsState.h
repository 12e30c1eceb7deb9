// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file's nine numbers to and from the running game's options and Versus seats.
#pragma once

#include "scores/SettingsFile.h"
#include "ui/OptionsScreen.h"

namespace kobble {

struct App;
struct Options;

// Whether a row's first choice (on, animating, Fast) is the one in force.
bool FirstChoiceInForce(const Options& options, OptionRow row);
void SetFirstChoice(Options& options, OptionRow row, bool first);
// A shortcut key flips the row's option (the options screen, when shown, redraws the row).
void ToggleOption(Options& options, OptionRow row);

void ApplySettings(const Settings& settings, App& app);
Settings CurrentSettings(const App& app);
// Writes the options and the Versus set-up (options screen buttons, the start of a Versus game); a
// failure is told once per run.
void SaveCurrentSettings(App& app);

}  // namespace kobble
