// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's cursor left on its cell, and its removal.
#include "app/core/HintMark.h"

#include "app/core/App.h"
#include "computer/Hint.h"
#include "ui/GameScreens.h"

namespace kobble {

void LeaveHintMark(App& app, Cell cell) {
    LiftHintMark(app);
    Canvas& canvas = app.platform.WindowCanvas();
    const Point at = CellCentre(cell);
    app.hintMark.beneath = canvas.Save(CursorArea(at));
    DrawGlideCursor(canvas, kHintPointer, at);
    app.platform.ShowPointer(false);
}

void LiftHintMark(App& app) {
    if (!app.hintMark.beneath) return;
    app.platform.WindowCanvas().Restore(*app.hintMark.beneath);
    app.hintMark.beneath.reset();
    app.platform.ShowPointer(true);
}

}  // namespace kobble
