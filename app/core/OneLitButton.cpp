// SPDX-License-Identifier: GPL-3.0-or-later
// The one-button screens' hover.
#include "app/core/OneLitButton.h"

#include "app/core/App.h"

namespace kobble {

void TrackLitButton(App& app, bool& lit, Rect button, Point p, void (*draw)(Canvas&, bool)) {
    const bool over = button.Contains(p);
    if (over == lit) return;
    lit = over;
    draw(app.platform.WindowCanvas(), lit);
}

}  // namespace kobble
