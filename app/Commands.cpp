// Accelerator table 129 and the handlers of its commands.
#include "app/Commands.h"

#include <array>

#include "app/App.h"
#include "app/HelpBox.h"
#include "app/OptionsScreen.h"
#include "app/PracticeScreen.h"
#include "app/Repaint.h"
#include "app/ShortcutCommands.h"
#include "app/Startup.h"
#include "app/TextEntry.h"

namespace kobble {
namespace {

// Turns a key press into a command number and the number into a call. AcceleratorCommand looks the
// key and its modifiers up in a constant table, and HandleCommand switches on the number. The two
// share nothing else, so a command can also be run without a key. The screen is checked here for
// the speed and demo commands alone; the other handlers are called whatever screen is shown.
struct Accelerator {
    Key key;
    char letter;
    bool ctrl;
    bool alt;
    bool shift;
    int command;
};

// The first matching row wins, so no combination may appear twice. The letter is 0 for keys other
// than Key::Letter, and a new row must also raise the array size.
constexpr std::array<Accelerator, 17> kTable = {{
    {Key::Minus, 0, true, false, false, CmdMinimize},
    {Key::Letter, 'A', true, false, false, CmdToggleSpeed},
    {Key::Letter, 'C', true, false, false, CmdClearScores},
    {Key::Letter, 'D', true, false, false, CmdToggleDemo},
    {Key::Letter, 'F', true, false, false, CmdRearmSplash},
    {Key::Letter, 'H', true, false, false, CmdHint},
    {Key::Letter, 'I', true, false, false, CmdShowCommandLine},
    {Key::Letter, 'R', true, false, false, CmdNewPracticeBoard},
    {Key::Letter, 'S', true, false, false, CmdToggleSound},
    {Key::Letter, 'S', true, true, true, CmdSecret},
    {Key::Letter, 'V', true, false, false, CmdVersion},
    {Key::Escape, 0, false, false, false, CmdEscape},
    {Key::F1, 0, false, false, false, CmdHelp},
    {Key::Enter, 0, false, false, false, CmdEnter},
    {Key::KeypadMinus, 0, true, false, false, CmdMinimizeKeypad},
    {Key::Letter, 'X', true, false, false, CmdExit},
    {Key::Letter, 'Z', true, false, false, CmdToggleCredits},
}};

}  // namespace

std::optional<int> AcceleratorCommand(const KeyPress& key) {
    // Keypad Enter shares Enter's row; the keypad's minus has a row of its own and needs no such
    // step.
    const Key k = key.key == Key::KeypadEnter ? Key::Enter : key.key;
    for (const Accelerator& a : kTable) {
        // Modifiers must match exactly, held and not held alike: Ctrl+Shift+S fits neither the
        // Ctrl+S row nor the Ctrl+Alt+Shift+S row and ends with no command.
        if (a.key != k || a.ctrl != key.ctrl || a.alt != key.alt || a.shift != key.shift) continue;
        if (k == Key::Letter && a.letter != key.letter) continue;
        return a.command;
    }
    return std::nullopt;
}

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
            RestartPracticeBoard(app);
            break;
        case CmdMinimize:
        case CmdMinimizeKeypad:
            app.platform.Minimize();
            break;
        case CmdRearmSplash:
            // Flips the flag: 1 becomes 0, and the next press makes it 1 again.
            app.flags.splashPending = !app.flags.splashPending;
            break;
        case CmdToggleSound:
            ToggleOption(app, OptionRow::Sound);
            break;
        case CmdToggleCredits:
            ToggleOption(app, OptionRow::Credits);
            break;
        case CmdToggleDemo:
            ToggleOption(app, OptionRow::Demo);
            // On the menu the idle wait starts again from now, or stops with the demos.
            if (app.flags.screenState == ScreenState::MainMenu) RestartAttractTimer(app);
            break;
        case CmdToggleSpeed:
            // Elsewhere the key still counts as a command but changes nothing.
            if (app.flags.screenState == ScreenState::Options) ToggleOption(app, OptionRow::Speed);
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
