// SPDX-License-Identifier: GPL-3.0-or-later
// The handlers of the accelerator table's commands.
#include "app/shell/Commands.h"

#include "app/core/App.h"
#include "app/core/KeyTable.h"
#include "app/core/ProgramEnd.h"
#include "app/core/ScreenTable.h"
#include "app/core/SettingsState.h"
#include "app/core/TextEntry.h"
#include "app/shell/Dispatch.h"
#include "app/shell/HelpBox.h"
#include "app/shell/ShortcutCommands.h"

namespace kobble {
namespace {

// The screen shown takes its part of the command (the options screen redraws a row, the menu restarts
// its idle wait, a Practice game deals anew).
void ToScreen(App& app, Command command) {
    const ScreenEntry& screen = CurrentScreen(app);
    if (screen.command != nullptr) screen.command(app, command);
}

void ToggleOptionKey(App& app, OptionRow row, Command command) {
    ToggleOption(app.settings.options, row);
    ToScreen(app, command);
}

}  // namespace

void HandleCommand(App& app, Command command) {
    switch (command) {
        case Command::Exit:
            ExitProgram(app);
            break;
        case Command::Escape:
            HandleEscape(app);
            break;
        case Command::Enter:
            HandleEnter(app);
            break;
        case Command::NewPracticeBoard:
        case Command::ToggleSpeed:  // the options screen's alone
            ToScreen(app, command);
            break;
        case Command::Minimize:
        case Command::MinimizeKeypad:
            app.platform.Minimize();
            break;
        case Command::RearmSplash:
            app.pending.splash = !app.pending.splash;
            break;
        case Command::ToggleSound:
            ToggleOptionKey(app, OptionRow::Sound, Command::ToggleSound);
            break;
        case Command::ToggleCredits:
            ToggleOptionKey(app, OptionRow::Credits, Command::ToggleCredits);
            break;
        case Command::ToggleDemo:
            ToggleOptionKey(app, OptionRow::Demo, Command::ToggleDemo);
            break;
        case Command::ClearScores:
            ClearHighScores(app);
            break;
        case Command::Hint:
            ShowHintOnBoard(app);
            break;
        case Command::Version:
            ShowVersionInfo(app);
            break;
        case Command::ShowCommandLine:
            ShowCommandLine(app);
            break;
        case Command::Help:
            ShowHelpBox(app);
            break;
        case Command::Secret:  // Ctrl+Alt+Shift+S is in the table but does nothing
            break;
    }
}

}  // namespace kobble
