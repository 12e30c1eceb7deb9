// Opening a web page in the desktop's browser.
#pragma once

#include <string>
#include <vector>

namespace kobble {

// Starts opener + address (xdg-open by default) without a shell; 1 when it started, else 0.
// An empty address, or one that would read as an option, starts nothing.
int openWebPage(const std::string& address, const std::vector<std::string>& opener = {"xdg-open"});

}  // namespace kobble
