// SPDX-License-Identifier: GPL-3.0-or-later
// The game's sound effects by what they mean; the generated catalogue names each one's file.
#pragma once

namespace kobble {

enum class SoundEffect {
    // A removed Combo: size class 1..7, "a" for the mover's own colour, "b" for another's.
    Combo1a, Combo2a, Combo3a, Combo4a, Combo5a, Combo6a, Combo7a,
    Combo1b, Combo2b, Combo3b, Combo4b, Combo5b, Combo6b, Combo7b,
    Cheers,
    Cheers2,
    Boos,
    Start,
    Exit,
};

}  // namespace kobble
