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

void HandleCommand(App& app, int command) {
    switch (command) {
        case CmdExit:
            ExitProgram(app);
            break;
        case CmdEscape:
            HandleEscape(app);
            break;
        case CmdEnter:
            HandleEnter(app);
            break;
        case CmdNewPracticeBoard:
        case CmdToggleSpeed:  // the options screen's alone
            ToScreen(app, static_cast<Command>(command));
            break;
        case CmdMinimize:
        case CmdMinimizeKeypad:
            app.platform.Minimize();
            break;
        case CmdRearmSplash:
            app.pending.splash = !app.pending.splash;
            break;
        case CmdToggleSound:
            ToggleOptionKey(app, OptionRow::Sound, CmdToggleSound);
            break;
        case CmdToggleCredits:
            ToggleOptionKey(app, OptionRow::Credits, CmdToggleCredits);
            break;
        case CmdToggleDemo:
            ToggleOptionKey(app, OptionRow::Demo, CmdToggleDemo);
            break;
        case CmdClearScores:
            ClearHighScores(app);
            break;
        case CmdHint:
            ShowHintOnBoard(app);
            break;
        case CmdVersion:
            ShowVersionInfo(app);
            break;
        case CmdShowCommandLine:
            ShowCommandLine(app);
            break;
        case CmdHelp:
            ShowHelpBox(app);
            break;
        default:  // Ctrl+Alt+Shift+S is in the table but does nothing
            break;
    }
}

}  // namespace kobble
