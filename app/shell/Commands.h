// SPDX-License-Identifier: GPL-3.0-or-later
// The command router of the accelerator table (app/core/KeyTable.h): each command to its handler.
#pragma once

#include "app/core/KeyTable.h"

namespace kobble {

struct App;

void HandleCommand(App& app, Command command);

}  // namespace kobble
