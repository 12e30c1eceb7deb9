// SPDX-License-Identifier: GPL-3.0-or-later
// Event dispatch: repaint, mouse, keys, typed characters and timer ticks reach their handlers.
#include "app/shell/EventLoop.h"

#include "app/core/App.h"
#include "app/core/BoardKeys.h"
#include "app/core/HintMark.h"
#include "app/core/KeyTable.h"
#include "app/core/PacedWait.h"
#include "app/core/ProgramEnd.h"
#include "app/core/TextEntry.h"
#include "app/core/TextFieldKeys.h"
#include "app/screens/main_menu/MainMenuScreen.h"
#include "app/shell/AddedKeys.h"
#include "app/shell/Commands.h"
#include "app/shell/Dispatch.h"

namespace kobble {
namespace {

bool IsKeyPress(Event::Kind kind) { return kind == Event::Kind::KeyDown || kind == Event::Kind::Char; }

}  // namespace

void DispatchEvent(App& app, const Event& event) {
    // The hint's cursor stands until the player does anything; the cell beneath comes back first.
    if (event.kind != Event::Kind::Close) LiftHintMark(app);
    switch (event.kind) {
        case Event::Kind::Expose:
            RepaintScreen(app);
            break;
        case Event::Kind::LeftUp:
            HandleClick(app, event.point);
            break;
        case Event::Kind::MouseMove:
            HandlePointerMove(app, event.point);
            break;
        case Event::Kind::LeftDown:
        case Event::Kind::LeftDouble:
        case Event::Kind::RightDown:
        case Event::Kind::RightUp:
        case Event::Kind::RightDouble:
            HandleButtonPress(app, event.kind);
            break;
        case Event::Kind::Char:
            if (!IsPlayedSpace(app.aids, event.ch)) HandleChar(app, event.ch);
            break;
        case Event::Kind::KeyDown:
            if (HandleClipboardKey(app, event.key)) break;
            if (HandleAddedKey(app, event.key)) break;
            if (const auto command = AcceleratorCommand(event.key)) HandleCommand(app, *command);
            break;
        case Event::Kind::Close:
            CloseProgram(app);
            break;
    }
    // A key press on the main menu is the player's as much as a pointer move: the 30 s idle wait
    // starts again, after the key's handler, so that a box it showed was time spent, not idle.
    if (IsKeyPress(event.kind) && app.running && app.screen == ScreenState::MainMenu)
        RestartAttractTimer(app);
}

bool HandleNextEvent(App& app) {
    if (!app.running) return false;
    try {
        // What arrived during a wait comes first: it came before anything still in the window's queue.
        auto event = TakeHeldInput(app);
        if (!event) event = app.platform.WaitEvent(app.timers.NextDeadline());
        if (event) DispatchEvent(app, *event);
        // Ticks are delivered between events too, so a stream of input cannot starve them.
        for (TimerId id : app.timers.TakeDue(app.platform.Now())) {
            if (!app.running) break;
            HandleTimer(app, id);
        }
    } catch (const ProgramEnded&) {
        // A close request or Ctrl+X during a wait ended the program; the wait's caller is unwound.
    }
    if (app.running) app.platform.Present();
    return app.running;
}

void RunEventLoop(App& app) {
    while (HandleNextEvent(app)) {
    }
}

}  // namespace kobble
