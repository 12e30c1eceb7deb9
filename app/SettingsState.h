// The settings file's nine numbers to and from the running game's options and Versus seats.
#pragma once

#include "scores/SettingsFile.h"

namespace kobble {

struct App;

void ApplySettings(const Settings& settings, App& app);
Settings CurrentSettings(const App& app);
// Writes the options and the Versus set-up (options screen buttons, the start of a Versus game); a
// failure is told once per run.
void SaveCurrentSettings(App& app);

}  // namespace kobble
