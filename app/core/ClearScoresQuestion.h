// SPDX-License-Identifier: GPL-3.0-or-later
// Emptying both high-score tables is asked first: one stray key or click must not wipe every score.
#pragma once

#include <optional>

#include "scores/ScoresFile.h"

namespace kobble {

struct App;

inline constexpr const char* kClearScoresTitle = "ZORTA Kobble High Scores";
inline constexpr const char* kClearScoresQuestion =
    "Do you really want to clear all high scores?\n\nBoth tables, Level Mode and Practice Mode, will be "
    "emptied for good.";

// Ctrl+C and Reset Scores: the question, and on Yes both tables emptied and the scores file
// rewritten. Nothing when the answer is No (Escape and closing the window answer No).
std::optional<ScoresChange> ClearAllScoresIfConfirmed(App& app);

}  // namespace kobble
