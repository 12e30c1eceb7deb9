// SPDX-License-Identifier: GPL-3.0-or-later
// The help box's text lists every added key; the original's keys are on the shortcut keys screen.
#include "app/shell/HelpBox.h"

#include "app/core/App.h"

namespace kobble {

const char* const kHelpText =
    "Arrow keys: move the cursor on the board\n"
    "Space or Enter: select the group, again to remove it\n"
    "Y or N: answer Play Another Game??\n"
    "Backspace: undo a Practice move, Ctrl+Y: redo it\n"
    "(a game with undo does not enter the high scores)\n"
    "Ctrl+Shift+H: expert hint (Level and Practice)\n"
    "F2: colour-blind shapes on or off\n"
    "(kept in kobble.conf as Shapes = on)\n"
    "Menus and boxes: Tab, Shift+Tab or the arrows move\n"
    "to a button, Enter or Space presses it; in Level Mode\n"
    "Tab leads to Check, an arrow back to the board\n"
    "Gamepad: d-pad or left stick as the arrows, A Enter,\n"
    "B Escape, X Tab, Start the options, Back this help\n"
    "F1: this help";

void ShowHelpBox(App& app) { app.platform.ShowMessage(kHelpText, kHelpTitle); }

}  // namespace kobble
