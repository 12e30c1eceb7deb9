// SPDX-License-Identifier: GPL-3.0-or-later
// F1: the keys and options this edition adds, in the game's own message box.
#pragma once

namespace kobble {

struct App;

inline constexpr const char* kHelpTitle = "ZORTA Kobble Help";
extern const char* const kHelpText;

void ShowHelpBox(App& app);

}  // namespace kobble
