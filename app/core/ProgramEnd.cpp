// SPDX-License-Identifier: GPL-3.0-or-later
// The exit sequence and the closing of the window.
#include "app/core/ProgramEnd.h"

#include "app/core/App.h"
#include "app/core/HighScoreRecord.h"
#include "app/core/Sound.h"

namespace kobble {

void ExitProgram(App& app) {
    PlayEffectToEnd(app, SoundEffect::Exit);
    app.platform.SetCursor(Cursors::Arrow);
    CloseProgram(app);
}

void CloseProgram(App& app) {
    KeepHighScoreAtClose(app);
    app.sequences.DropAll();
    app.platform.CloseWindow();
    app.running = false;
}

}  // namespace kobble
