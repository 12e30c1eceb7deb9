// SPDX-License-Identifier: GPL-3.0-or-later
// Added keys: F2 and Ctrl+Shift+H on every screen, then the current screen's keys.
#include "app/shell/AddedKeys.h"

#include "app/core/App.h"
#include "app/core/BoardKeys.h"
#include "app/core/KeyTable.h"
#include "app/core/ScreenTable.h"
#include "app/shell/ExpertHint.h"
#include "app/shell/KeyFocus.h"
#include "app/shell/ShapesOption.h"

namespace kobble {

bool HandleAddedKey(App& app, const KeyPress& key) {
    app.aids.spaceKeyPlayed = false;  // its character comes right after it, before any other key
    if (key.key == Key::F2 && Plain(key)) {
        ToggleShapes(app);
        return true;
    }
    if (key.ctrl && key.shift && !key.alt && IsLetter(key, 'H')) {
        ShowExpertHint(app);
        return true;
    }
    if (HandleFocusKey(app, key)) return true;
    const ScreenEntry& screen = CurrentScreen(app);
    return screen.key != nullptr && screen.key(app, key);
}

}  // namespace kobble
