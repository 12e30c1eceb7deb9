// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Shift+H: the expert hint. The pointer glides to the first move of the best line the expert
// search finds for the board (Level and Practice Mode); nothing is selected or played.
//
// The search runs on threads of its own while the window's thread waits in steps of the game's
// clock, so the window stays responsive: Escape gives the hint up, a close ends the program. Each
// step lets every search thread play one more chunk of trial games (at most one chunk ahead of
// the window), and the thinking ends once the clock has run kHintThinkMs. How much is searched is
// thereby a matter of the game's clock alone: on the test platform's clock, which only moves by
// the hint's own steps, every hint plays kHintPlayoutsPerThread trial games on each thread.
#pragma once

#include <cstdint>

#include "computer/ExpertSearch.h"
#include "rules/Game.h"
#include "rules/MoveRecord.h"

namespace kobble {

struct App;

inline constexpr int kHintThinkMs = 300;
inline constexpr int kHintStepMs = 10;
inline constexpr std::int64_t kHintChunkPlayouts = 1024;
inline constexpr std::int64_t kHintPlayoutsPerThread = (kHintThinkMs / kHintStepMs + 1) * kHintChunkPlayouts;

// The search threads a hint uses: the machine's cores, at most four.
int HintThreads();

// The game the hint's line continues (a Level or Practice game): a Level Mode level aims at its
// goals first.
ExpertStart HintStart(const Game& game, GameMode mode);

// Starts the hint's sequence when a board is in play; the hinted cell ends under the keyboard's
// cursor, and the hint's mark is left on it. Escape gives the hint up.
void ShowExpertHint(App& app);

}  // namespace kobble
