// The game's sound effects, heard only while the SoundOn option is on.
#pragma once

#include <string>

namespace kobble {

struct App;

// Plays a sound effect asynchronously when SoundOn is on.
void PlayEffect(App& app, const std::string& fileName);
// The same, returning when the sound has ended (the farewell before the window goes).
void PlayEffectToEnd(App& app, const std::string& fileName);

}  // namespace kobble
