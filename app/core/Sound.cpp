// Every sound of the game passes the SoundOn option here.
#include "app/core/Sound.h"

#include "app/core/App.h"

namespace kobble {

void PlayEffect(App& app, const std::string& fileName) {
    if (app.settings.options.soundOn) app.platform.PlaySound(fileName, false);
}

void PlayEffectToEnd(App& app, const std::string& fileName) {
    if (app.settings.options.soundOn) app.platform.PlaySound(fileName, true);
}

}  // namespace kobble
