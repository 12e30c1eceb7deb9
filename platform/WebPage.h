// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a web page in the desktop's browser.
#pragma once

#include <string>
#include <vector>

#include "base/Result.h"

namespace kobble {

// How long the opener is watched: xdg-open that finds no browser ends with an error well within it,
// while one that keeps a browser in the foreground is taken as started once it has passed.
inline constexpr int kOpenerWatchMs = 3000;

// Starts opener + address (xdg-open by default) without a shell; otherwise why not: it could not be
// started, or it ended with an error within kOpenerWatchMs. An empty address, or one that would read
// as an option, starts nothing.
Result<void> openWebPage(const std::string& address, const std::vector<std::string>& opener = {"xdg-open"});

}  // namespace kobble
