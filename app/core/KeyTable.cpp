// SPDX-License-Identifier: GPL-3.0-or-later
// Accelerator table 129, and the board's play keys.
#include "app/core/KeyTable.h"

#include <array>

namespace kobble {
namespace {

struct Accelerator {
    Key key;
    char letter;
    bool ctrl;
    bool alt;
    bool shift;
    int command;
};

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

bool Plain(const KeyPress& key) { return !key.ctrl && !key.alt && !key.shift; }
bool CtrlOnly(const KeyPress& key) { return key.ctrl && !key.alt && !key.shift; }
bool IsLetter(const KeyPress& key, char letter) { return key.key == Key::Letter && key.letter == letter; }

std::optional<int> AcceleratorCommand(const KeyPress& key) {
    const Key k = key.key == Key::KeypadEnter ? Key::Enter : key.key;
    for (const Accelerator& a : kTable) {
        if (a.key != k || a.ctrl != key.ctrl || a.alt != key.alt || a.shift != key.shift) continue;
        if (k == Key::Letter && a.letter != key.letter) continue;
        return a.command;
    }
    return std::nullopt;
}

bool IsBoardPlayInput(const Event& event) {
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
