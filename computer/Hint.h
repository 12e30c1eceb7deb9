// SPDX-License-Identifier: GPL-3.0-or-later
// The hint: the greedy choice with Orange counted as own, pointed at without playing it.
#pragma once

#include "computer/Strategies.h"
#include "rules/Move.h"

namespace kobble {

inline constexpr Pointer kHintPointer{PointerKind::Hint};

// Clears any selection and glides the hint pointer to the greedy choice; the board is
// otherwise unchanged and nothing is played. Returns the hinted cell.
Cell ShowHint(Game& game, MoveView& view);

}  // namespace kobble
