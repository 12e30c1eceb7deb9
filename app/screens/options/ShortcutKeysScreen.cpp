// SPDX-License-Identifier: GPL-3.0-or-later
// The shortcut keys screen and the way back to the options.
#include "app/screens/options/ShortcutKeysScreen.h"

#include "app/core/App.h"
#include "app/core/OneLitButton.h"
#include "app/screens/options/OptionsScreen.h"
#include "ui/InfoScreens.h"

namespace kobble {
namespace {

// The hover memory is kept by a repaint: a pointer resting on the button leaves it lit.
void DrawShortcutKeysScreen(App& app) {
    ClearScreen(app);
    DrawShortcutKeys(app.platform.WindowCanvas(), app.views.shortcutHover);
}

void ReturnToOptions(App& app, OptionsScreenButton lit) {
    EnterScreen(app, ScreenState::Options);
    app.views.optionsHover = lit;
    DrawOptions(app);
}

void HandleShortcutKeysClick(App& app, Point p) {
    // The options screen opens with its button under the pointer lit.
    if (ShortcutReturnButton.Contains(p)) ReturnToOptions(app, OptionsButtonAt(p));
}

void LeaveShortcutKeys(App& app) { ReturnToOptions(app, OptionsScreenButton::None); }

void HighlightShortcutKeys(App& app, Point p) {
    TrackLitButton(app, app.views.shortcutHover, ShortcutReturnButton, p, DrawShortcutReturn);
}

}  // namespace

ScreenEntry ShortcutKeysScreen() {
    ScreenEntry screen;
    screen.open = DrawShortcutKeysScreen;
    screen.draw = DrawShortcutKeysScreen;
    screen.click = HandleShortcutKeysClick;
    screen.pointer = HighlightShortcutKeys;
    screen.focus = OneButtonFocus<ShortcutReturnButton>;
    screen.escape = LeaveShortcutKeys;
    return screen;
}

}  // namespace kobble
