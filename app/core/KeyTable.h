// SPDX-License-Identifier: GPL-3.0-or-later
// The accelerator table as data: key combinations to command numbers, and the keys that aim at the
// board as clicks do.
#pragma once

#include <optional>

#include "platform/Platform.h"

namespace kobble {

enum Command : int {
    CmdHelp = 40001,
    CmdExit = 40003,
    CmdClearScores = 40004,
    CmdToggleSpeed = 40005,
    CmdNewPracticeBoard = 40006,
    CmdHint = 40014,
    CmdToggleDemo = 40015,
    CmdEscape = 40017,
    CmdToggleCredits = 40018,
    CmdEnter = 40021,
    CmdMinimize = 40022,
    CmdToggleSound = 40023,
    CmdMinimizeKeypad = 40024,
    CmdShowCommandLine = 40025,
    CmdRearmSplash = 40026,
    CmdVersion = 40030,
    CmdSecret = 40031,
};

// The command of a key press, or nothing when the table has no entry for it.
std::optional<int> AcceleratorCommand(const KeyPress& key);

// No modifier; Ctrl alone; a letter key.
bool Plain(const KeyPress& key);
bool CtrlOnly(const KeyPress& key);
bool IsLetter(const KeyPress& key, char letter);

// The keyboard's clicks: arrows, Space and Enter. Like clicks, they aim at cells, so those pressed
// while the board changes are dropped with the clicks.
bool IsBoardPlayInput(const Event& event);

}  // namespace kobble
