// ClearScreen and PlayEffect.
#include "ui/Screen.h"

#include "app/App.h"

namespace kobble {

void ClearScreen(App& app) {
    Canvas& canvas = app.platform.Screen();
    for (int row = 0; row < 11; ++row) {
        for (int column = 0; column < 21; ++column) canvas.DrawIcon(BlackIcon, 32 * column, 32 * row);
    }
}

void PlayEffect(App& app, const std::string& fileName) {
    if (app.options.soundOn == 1) app.platform.PlaySound(fileName, false);
}

}  // namespace kobble
