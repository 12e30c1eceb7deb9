// The accelerator table: key combinations to command numbers, and the command router.
#pragma once

#include <optional>

#include "platform/Platform.h"

namespace kobble {

struct App;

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

void HandleCommand(App& app, int command);

}  // namespace kobble
