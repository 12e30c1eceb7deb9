// SPDX-License-Identifier: GPL-3.0-or-later
// The line the expert hint finds in a test: on the test platform's clock, which moves only by the
// hint's own steps, every search thread plays the same number of trial games.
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
