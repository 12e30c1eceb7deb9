// SPDX-License-Identifier: GPL-3.0-or-later
// The one interface through which the game reaches the window, input, time, sound and the desktop.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/AssetIds.h"
#include "platform/Canvas.h"
#include "base/Geometry.h"

namespace kobble {

// Keys the game has commands for; everything else arrives only as typed text.
enum class Key {
    Other, Enter, KeypadEnter, Escape, F1, Minus, KeypadMinus, Backspace, Tab, Letter,
    // Keyboard play and its options (not in the accelerator table).
    Left, Right, Up, Down, Space, F2,
    // A game controller's Start button (no keyboard key gives it).
    Start,
};

struct KeyPress {
    Key key = Key::Other;
    char letter = 0;  // 'A'..'Z' when key is Letter
    bool ctrl = false;
    bool alt = false;
    bool shift = false;
};

struct Event {
    enum class Kind {
        Expose,       // the window must be repainted (first show, uncovered, restored)
        MouseMove,
        LeftDown,
        LeftUp,
        LeftDouble,
        RightDown,
        RightUp,
        RightDouble,
        KeyDown,      // see key
        Char,         // one typed Latin-1 byte (Backspace 8, Tab 9, Ctrl+Enter 10)
        Close,        // the desktop closes the window
    };
    Kind kind = Kind::Expose;
    Point point;  // logical client pixels, mouse events
    KeyPress key;
    unsigned char ch = 0;
};

// The player's answer to a question box.
enum class Answer { Yes, No };

class Platform {
public:
    virtual ~Platform() = default;

    // The canvas that is the window's content.
    virtual Canvas& WindowCanvas() = 0;
    // Shows the canvas now.
    virtual void Present() = 0;

    // Milliseconds on the game's clock (monotonic; virtual in tests).
    virtual std::uint64_t Now() = 0;
    // The next event; blocks without spinning until one arrives or the clock reaches deadline, or a
    // job's end wakes it (then nullopt). No deadline waits for an event. Only the event loop (and a
    // modal box of the platform's own) waits.
    virtual std::optional<Event> WaitEvent(std::optional<std::uint64_t> deadline) = 0;
    // An event that has arrived and not been taken yet, without waiting (the event loop sorts what
    // arrived during a sequence's wait).
    virtual std::optional<Event> PollEvent() = 0;

    // Background jobs (app/core/Jobs.h). The window's thread says so as it starts one; the job's
    // thread calls Wake as it ends, and the window's wait for an event then returns (nullopt), now or
    // at its next call, so that the loop sees the end. Wake is safe from any thread. The game's clock
    // may stand still while a job runs: the test platform's does, so that a job takes no game time.
    virtual void JobStarting() = 0;
    virtual void Wake() = 0;

    // Plays a wave file from the resource folder. A new sound cuts the one playing; wait blocks until
    // it has finished. A missing file plays nothing.
    virtual void PlaySound(const std::string& fileName, bool wait) = 0;

    // A cursor of the catalogue (the generated Cursors names); Cursors::Arrow is the standard arrow.
    virtual void SetCursor(CursorId cursor) = 0;
    virtual Point PointerPosition() = 0;  // logical client pixels
    // Hides the system pointer while it is over the window (a glide draws its own), or shows it
    // again. The pointer itself is never moved: it is the player's.
    virtual void ShowPointer(bool shown) = 0;

    // A modal box with an OK button; returns when it is answered.
    virtual void ShowMessage(const std::string& text, const std::string& title) = 0;
    // One line on standard error for whoever runs the game with KOBBLE_VERBOSE=1, about something
    // the game otherwise passes over in silence or tells only in a box; nothing otherwise.
    virtual void Verbose(const std::string& line) = 0;
    // A modal box asking a question, with Yes and No buttons; returns when it is answered. Only Yes
    // (its button or the Y key) answers Yes: No, Escape, Enter and closing the window answer No (a
    // close is then passed on, as the OK box does).
    virtual Answer AskYesNo(const std::string& text, const std::string& title) = 0;

    // The desktop's clipboard, as Latin-1 text (characters beyond it are left out when read).
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual std::string ClipboardText() = 0;

    virtual void Minimize() = 0;
    // A minimised window shown again.
    virtual void Restore() = 0;
    virtual int BitsPerPixel() = 0;
    // Opens a web page in the desktop's browser; false when that could not be started (or the opener
    // reported at once that it found no browser).
    virtual bool OpenUrl(const std::string& url) = 0;
    // Destroys the window; the event loop ends.
    virtual void CloseWindow() = 0;
};

}  // namespace kobble
