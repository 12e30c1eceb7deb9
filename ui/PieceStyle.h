// SPDX-License-Identifier: GPL-3.0-or-later
// How pieces look: the spirals alone, or with the colour-blind shapes over them (each colour its own
// symbol, in white pieces too, so a selection still tells its colour).
#pragma once

namespace kobble {

enum class PieceStyle { Spirals, Shapes };

}  // namespace kobble
