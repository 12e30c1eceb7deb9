// SPDX-License-Identifier: GPL-3.0-or-later
// Accelerator table 129, and the board's play keys.
#include "app/core/KeyTable.h"

#include <array>

namespace kobble {
namespace {

// Maps key presses to commands through a table in which the key and the exact state of Ctrl, Alt
// and Shift must agree, and the letter too for letter keys. The first matching row wins. Separate
// small tests answer for modifiers, for letters and for the unmodified keys that play the board.
struct Accelerator {
    Key key;
    char letter;
    bool ctrl;
    bool alt;
    bool shift;
    Command command;
};

// Rows without a letter hold 0, which is not compared. The size must match the rows: a larger
// number would compile and add zero-filled entries.
constexpr std::array<Accelerator, 17> kTable = {{
    {Key::Minus, 0, true, false, false, Command::Minimize},
    {Key::Letter, 'A', true, false, false, Command::ToggleSpeed},
    {Key::Letter, 'C', true, false, false, Command::ClearScores},
    {Key::Letter, 'D', true, false, false, Command::ToggleDemo},
    {Key::Letter, 'F', true, false, false, Command::RearmSplash},
    {Key::Letter, 'H', true, false, false, Command::Hint},
    {Key::Letter, 'I', true, false, false, Command::ShowCommandLine},
    {Key::Letter, 'R', true, false, false, Command::NewPracticeBoard},
    {Key::Letter, 'S', true, false, false, Command::ToggleSound},
    {Key::Letter, 'S', true, true, true, Command::Secret},
    {Key::Letter, 'V', true, false, false, Command::Version},
    {Key::Escape, 0, false, false, false, Command::Escape},
    {Key::F1, 0, false, false, false, Command::Help},
    {Key::Enter, 0, false, false, false, Command::Enter},
    {Key::KeypadMinus, 0, true, false, false, Command::MinimizeKeypad},
    {Key::Letter, 'X', true, false, false, Command::Exit},
    {Key::Letter, 'Z', true, false, false, Command::ToggleCredits},
}};

}  // namespace

bool Plain(const KeyPress& key) { return !key.ctrl && !key.alt && !key.shift; }
bool CtrlOnly(const KeyPress& key) { return key.ctrl && !key.alt && !key.shift; }
bool IsLetter(const KeyPress& key, char letter) { return key.key == Key::Letter && key.letter == letter; }

std::optional<Command> AcceleratorCommand(const KeyPress& key) {
    // Keypad Enter shares the row of Enter, while keypad minus has a row and command of its own.
    const Key k = key.key == Key::KeypadEnter ? Key::Enter : key.key;
    for (const Accelerator& a : kTable) {
        // Modifiers must match exactly: Ctrl+S gives ToggleSound, Ctrl+Alt+Shift+S gives Secret,
        // and Ctrl+Shift+S matches no row.
        if (a.key != k || a.ctrl != key.ctrl || a.alt != key.alt || a.shift != key.shift) continue;
        if (k == Key::Letter && a.letter != key.letter) continue;
        return a.command;
    }
    return std::nullopt;
}

bool IsBoardPlayInput(const Event& event) {
    // Shift+Left, for example, is refused here, just as HandleBoardKey does not take it for a
    // move.
    if (event.kind != Event::Kind::KeyDown || !Plain(event.key)) return false;
    switch (event.key.key) {
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down:
        case Key::Space:
        case Key::Enter:
        case Key::KeypadEnter:
            return true;
        default:
            return false;
    }
}

}  // namespace kobble
