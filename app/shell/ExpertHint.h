// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Shift+H: the expert hint. The pointer glides to the first move of the best line the expert
// search finds for the board (Level and Practice Mode); nothing is selected or played.
//
// The search is a background job (app/core/Jobs.h): it runs on threads of its own, each playing at
// most kHintPlayoutsPerThread trial games, while the hint's sequence waits for the job's end in the
// event loop, so the window stays responsive: an expose shows the screen, other input is held for
// afterwards, Escape gives the hint up (the job is cancelled and its threads joined), a close ends
// the program (and the job with it). The search never waits for the window. On the game's clock
// the thinking lasts at most kHintThinkMs: the job is then cancelled and hands back the best line
// it has found so far. The test platform's clock stands still while a job runs, so every hint in a
// test plays exactly kHintPlayoutsPerThread trial games on each thread.
#pragma once

#include <cstdint>

#include "app/core/Jobs.h"
#include "computer/ExpertSearch.h"
#include "rules/Game.h"
#include "rules/MoveRecord.h"

namespace kobble {

struct App;

inline constexpr int kHintThinkMs = 300;
inline constexpr std::int64_t kHintPlayoutsPerThread = 31 * 1024;

// The search threads a hint uses: the machine's cores, at most four.
int HintThreads();

// The game the hint's line continues (a Level or Practice game): a Level Mode level aims at its
// goals first.
ExpertStart HintStart(const Game& game, GameMode mode);

// The hint's search, as its job runs it: one search per hint thread, each for kHintPlayoutsPerThread
// trial games or until the job is cancelled, counting every trial game in the job's progress; the
// best line of them all, the best so far when cancelled.
ExpertPlan SearchHint(const Board& board, const ExpertStart& start, JobContext job);

// Starts the hint's sequence when a board is in play; the hinted cell ends under the keyboard's
// cursor, and the hint's mark is left on it. Escape gives the hint up.
void ShowExpertHint(App& app);

}  // namespace kobble
