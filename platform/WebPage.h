// Opening a web page in the desktop's browser.
#pragma once

#include <string>
#include <vector>

namespace kobble {

// How long the opener is watched: xdg-open that finds no browser ends with an error well within it,
// while one that keeps a browser in the foreground is taken as started once it has passed.
inline constexpr int kOpenerWatchMs = 3000;

// Starts opener + address (xdg-open by default) without a shell; 1 when it started, else 0 (it could
// not be started, or it ended with an error within kOpenerWatchMs). An empty address, or one that
// would read as an option, starts nothing.
int openWebPage(const std::string& address, const std::vector<std::string>& opener = {"xdg-open"});

}  // namespace kobble
