// SPDX-License-Identifier: GPL-3.0-or-later
// The screens with one button (the split-screen notice, the shortcut keys): the pointer lights it
// while over it, and it is the keyboard's one focus stop.
#pragma once

#include <array>

#include "app/core/ScreenTable.h"
#include "platform/Canvas.h"

namespace kobble {

struct App;

// The pointer at p: the button is lit while over it, redrawn by draw only when that changes.
void TrackLitButton(App& app, bool& lit, Rect button, Point p, void (*draw)(Canvas&, bool));

// The focus order of a screen whose one button lies at Button: that button, lit.
template <const Rect& Button>
FocusStops OneButtonFocus(const App&) {
    static constexpr std::array<FocusStop, 1> kStops{{{Button, FocusLook::Lit}}};
    return kStops;
}

}  // namespace kobble
