// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh game per test: temporary data and XDG folders, the test platform with the real pictures,
// and helpers to start up and to feed events through the game's own event loop.
#pragma once

#include <memory>

#include "TempDataDir.h"
#include "app/core/App.h"
#include "app/core/ScreenTable.h"
#include "app/core/Waits.h"
#include "app/shell/Screens.h"
#include "app/shell/EventLoop.h"
#include "app/shell/Startup.h"
#include "platform/DataDirectory.h"
#include "platform/TestPlatform.h"

namespace kobble::testing {

inline Event ExposeEvent() { return Event{Event::Kind::Expose, {}, {}, 0}; }
inline Event ClickEvent(Point p) { return Event{Event::Kind::LeftUp, p, {}, 0}; }
inline Event MoveEvent(Point p) { return Event{Event::Kind::MouseMove, p, {}, 0}; }
inline Event CharEvent(unsigned char c) { return Event{Event::Kind::Char, {}, {}, c}; }
inline Event KeyEvent(Key key, char letter = 0, bool ctrl = false, bool alt = false, bool shift = false) {
    Event e{Event::Kind::KeyDown, {}, {}, 0};
    e.key = KeyPress{key, letter, ctrl, alt, shift};
    return e;
}

class AppTest : public TempDataDir {
protected:
    void SetUp() override {
        TempDataDir::SetUp();
        platform = std::make_unique<TestPlatform>(KOBBLE_TEST_RESOURCES, Scale());
        app = std::make_unique<App>(*platform, AppConfig{Seed(), "", DataDirectory(), KOBBLE_TEST_RESOURCES},
                                    TheShell());
    }
    virtual int Scale() const { return 1; }
    virtual std::uint32_t Seed() const { return 42; }

    // Start-up and the first repaint: the splash, then the main menu.
    void StartToMenu() {
        StartUp(*app);
        platform->Push(ExposeEvent());
        HandleNextEvent(*app);
        Settle();
    }
    // Runs the loop while a sequence runs or held input waits (or until the program ends).
    void Settle() {
        while (Busy(*app) && HandleNextEvent(*app)) {
        }
    }
    // A sequence started as a handler starts it, run to its end.
    void RunToEnd(Sequence sequence) {
        Play(*app, std::move(sequence));
        Settle();
    }
    // Handles every queued event, those held during a sequence included, and runs every sequence they
    // start to its end (or until the program ends).
    void Drain() {
        while ((!platform->QueueEmpty() || Busy(*app)) && HandleNextEvent(*app)) {
        }
    }
    void Click(Point p) {
        platform->Push(ClickEvent(p));
        Drain();
    }
    // The board of the game the current screen shows (empty where it shows none).
    Board ShownBoard() {
        const Game* game = ShownGame(*app);
        return game != nullptr ? game->board : Board{};
    }

    std::unique_ptr<TestPlatform> platform;
    std::unique_ptr<App> app;
};

}  // namespace kobble::testing
