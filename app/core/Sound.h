// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound effects, heard only while the SoundOn option is on.
#pragma once

#include "rules/SoundEffect.h"

namespace kobble {

struct App;

// Plays a sound effect asynchronously when SoundOn is on.
void PlayEffect(App& app, SoundEffect effect);
// The same, returning when the sound has ended (the farewell before the window goes).
void PlayEffectToEnd(App& app, SoundEffect effect);

}  // namespace kobble
