// SPDX-License-Identifier: GPL-3.0-or-later
// The command router of the accelerator table (app/core/KeyTable.h): each command to its handler.
#pragma once

namespace kobble {

struct App;

void HandleCommand(App& app, int command);

}  // namespace kobble
