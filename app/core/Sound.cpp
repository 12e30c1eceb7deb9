// SPDX-License-Identifier: GPL-3.0-or-later
// Every sound of the game passes the SoundOn option here.
#include "app/core/Sound.h"

#include "app/core/App.h"
#include "ui/Catalogue.h"

namespace kobble {

void PlayEffect(App& app, SoundEffect effect) {
    if (app.settings.options.soundOn) app.platform.PlaySound(Sounds::File(effect), false);
}

void PlayEffectToEnd(App& app, SoundEffect effect) {
    if (app.settings.options.soundOn) app.platform.PlaySound(Sounds::File(effect), true);
}

}  // namespace kobble
