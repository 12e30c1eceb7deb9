// SPDX-License-Identifier: GPL-3.0-or-later
// The chat message box a player may send with a move, and the others' messages shown on opening.
#pragma once

#include <optional>
#include <string>

#include "app/core/Sequence.h"
#include "rules/Seat.h"

namespace kobble {

struct App;

inline constexpr int kChatSuggestionCount = 20;
// Suggestion 1..20, the text the edit field starts with.
const char* ChatSuggestion(int number);

// The chat box, a sequence that takes the input itself: "OK" (or Enter) gives the edited text, "Do not
// send a chat message" (or Escape) gives "NONE". Nothing when the window was closed meanwhile (the
// move is then not made).
Sequence AskChatMessage(App& app, std::optional<std::string>& result);

// Seat s's latest message in a box captioned with its name; nothing for the player's own seat, a
// seat whose colour is gone, or no message.
void showChatMessage(App& app, Seat seat);

}  // namespace kobble
