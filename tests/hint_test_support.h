// SPDX-License-Identifier: GPL-3.0-or-later
// The line the expert hint finds in a test: the test platform's clock stands still while the hint's
// search runs, so every search thread plays its whole budget of trial games.
#pragma once

#include <memory>
#include <vector>

#include "app/shell/ExpertHint.h"
#include "computer/ExpertSearch.h"

namespace kobble::testing {

inline ExpertPlan HintPlanOnTestClock(const Board& board, const ExpertStart& start) {
    std::vector<std::unique_ptr<PlayoutBudget>> owned;
    std::vector<SearchBudget*> budgets;
    for (int t = 0; t < HintThreads(); ++t) {
        owned.push_back(std::make_unique<PlayoutBudget>(kHintPlayoutsPerThread));
        budgets.push_back(owned.back().get());
    }
    return FindExpertPlanThreaded(board, start, budgets);
}

}  // namespace kobble::testing
