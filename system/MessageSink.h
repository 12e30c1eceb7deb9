// SPDX-License-Identifier: GPL-3.0-or-later
// Where non-window code sends its message boxes (the game shows them, kobble-tool prints them) and
// its verbose lines.
#pragma once

#include <functional>
#include <string>

namespace kobble {

// Shows text with the caption title and returns when it was seen (an OK box, or a line on stderr).
using MessageSink = std::function<void(const std::string& text, const std::string& title)>;

// Takes a line for whoever runs the game with KOBBLE_VERBOSE=1, about something left alone on purpose.
using VerboseSink = std::function<void(const std::string& line)>;

}  // namespace kobble
