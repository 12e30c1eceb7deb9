// SPDX-License-Identifier: GPL-3.0-or-later
// Every pause of an animation or a screen's wait: the window stays responsive, input that arrives
// meanwhile is held for the event loop or dropped as the wait's policy says, and a close request or
// Ctrl+X ends the program at the next step (ProgramEnded is thrown).
#pragma once

#include <optional>

#include "app/core/ProgramEnd.h"
#include "platform/Platform.h"

namespace kobble {

struct App;

// What a wait does with the clicks and keys that arrive while it runs. Pointer moves are always
// kept, merged into the last position, so that hover stays right; repaint requests are kept.
enum class StaleInput {
    // The screen stays as the player sees it (a selection growing, a prompt, the splash): all input
    // is handled afterwards. A click during a selection's growth is the second click on that group.
    Keep,
    // The board or the screen changes under the pointer (a removal with the closing of columns, the
    // deal, a computer's turn with its glide, a replay): clicks are dropped, keys kept (Escape still
    // leaves a demo or a game).
    DropClicks,
    // The Level Summary's verdict: its end brings up a screen the player has not seen, so a click
    // or key made meanwhile would land on it. Clicks and keys are dropped.
    DropClicksAndKeys,
    // The splash of an opened game file, which the player may cut short: clicks and keys are
    // dropped, and the first key typed or click completed ends the wait.
    EndOnInput,
};

// What one wait did with the input queued while it ran (the held input included).
struct WaitReport {
    int dropped = 0;  // clicks (presses, releases, double clicks) and, by policy, keys and characters
    int kept = 0;     // events held for the event loop, pointer moves merged
    bool cutShort = false;  // EndOnInput: a key or a click ended the wait
};

// Waits ms on the game's clock in steps of at most kWaitStepMs, sorting what arrives after each
// step. ms 0 only sorts what has arrived: the end of a board change that has no pause of its own.
WaitReport PacedWait(App& app, int ms, StaleInput policy);

// The longest step of a wait: a close request is honoured within it.
inline constexpr int kWaitStepMs = 50;

// The next held event, oldest first.
std::optional<Event> TakeHeldInput(App& app);

}  // namespace kobble
