// SPDX-License-Identifier: GPL-3.0-or-later
// The hint's cursor stays drawn on the hinted cell once its glide has landed, with the player's
// pointer hidden, until the pointer moves or a key is pressed: a hint that vanished as it landed
// was easy to miss.
#pragma once

#include "rules/Cell.h"

namespace kobble {

struct App;

// The hint's cursor drawn at the cell's centre, where its glide ended.
void LeaveHintMark(App& app, Cell cell);
// Any input takes the mark away before it is handled: the cell as it was, the pointer shown again.
void LiftHintMark(App& app);

}  // namespace kobble
