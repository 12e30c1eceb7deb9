// SPDX-License-Identifier: GPL-3.0-or-later
// The accelerator table as data: key combinations to commands, and the keys that aim at the
// board as clicks do.
#pragma once

#include <optional>

#include "platform/Platform.h"

namespace kobble {

// The accelerator table's commands. Nothing outside the program stores or shows them, so they carry
// no numbers.
enum class Command {
    Help,
    Exit,
    ClearScores,
    ToggleSpeed,
    NewPracticeBoard,
    Hint,
    ToggleDemo,
    Escape,
    ToggleCredits,
    Enter,
    Minimize,
    ToggleSound,
    MinimizeKeypad,
    ShowCommandLine,
    RearmSplash,
    Version,
    Secret,
};

// The command of a key press, or nothing when the table has no entry for it.
std::optional<Command> AcceleratorCommand(const KeyPress& key);

// No modifier; Ctrl alone; a letter key.
bool Plain(const KeyPress& key);
bool CtrlOnly(const KeyPress& key);
bool IsLetter(const KeyPress& key, char letter);

// The keyboard's clicks: arrows, Space and Enter. Like clicks, they aim at cells, so those pressed
// while the board changes are dropped with the clicks.
bool IsBoardPlayInput(const Event& event);

}  // namespace kobble
