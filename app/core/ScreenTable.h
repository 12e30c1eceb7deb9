// SPDX-License-Identifier: GPL-3.0-or-later
// The table of screens: for each screen, what it is and what it does with the window's events. The
// screens fill it (app/screens), the shell dispatches through it (app/shell), and core reaches a
// screen only through it; a screen reaches the screens of another folder only through it too.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "app/core/KeyTable.h"
#include "app/core/ScreenState.h"
#include "app/core/Sequence.h"
#include "app/core/Timers.h"
#include "platform/Platform.h"
#include "rules/GameMode.h"
#include "rules/Move.h"
#include "ui/GameScreens.h"

namespace kobble {

struct App;
struct GameSession;
class ScreenMoveView;

// How a game screen takes a click: while its game is over only the prompt's buttons count (and only
// when the prompt is live); otherwise a screen button of its own may take the click, and any other
// click goes to the board as the human's move, followed by the screen's own continuation.
struct GameScreenClicks {
    GameSession& (*session)(App&);  // the screen's game
    bool (*gameOver)(const App&);
    bool (*promptLive)(const App&);
    void (*startAgain)(App&);
    bool (*screenButton)(App&, Point);  // may be null; true when it took the click
    // The continuation once the move has been shown; it may record more into the view and show it.
    Sequence (*afterMove)(App&, MoveResult, ScreenMoveView&);
};

// A timer one screen starts, and its tick (delivered whatever the window shows by then).
struct ScreenTimer {
    TimerId id = AttractTimer;
    void (*tick)(App&) = nullptr;
};

// A stop of the keyboard's focus: the button's rectangle (Enter or Space click its centre) and how the
// focus shows on it: lit as the pointer lights it, or in the board cursor's cyan frame, around the
// area or, where that would touch a neighbour, around `frame`.
enum class FocusLook { Lit, Framed };
struct FocusStop {
    Rect area;
    FocusLook look = FocusLook::Lit;
    Rect frame{};
};
// What the cyan frame of a framed stop goes around.
constexpr Rect FramedArea(const FocusStop& stop) { return stop.frame == Rect{} ? stop.area : stop.frame; }
using FocusStops = std::span<const FocusStop>;

// One screen. Every handler may be null: the screen does nothing with that event.
struct ScreenEntry {
    // What the screen is.
    bool gameScreen = false;   // a click plays its board or answers its prompt, not a menu click
    bool playedBoard = false;  // a board is being played on it: the hint points at a move
    bool playKeys = false;     // the keyboard plays its board (arrows, Space, Enter, Y and N)
    bool expertHint = false;   // Ctrl+Shift+H searches its board
    bool seatCursor = false;   // the seat to move keeps its cursor through the animations
    bool showsPieces = false;  // the shapes option redraws it at once
    // The kind of game played on it: how a move scores and which panel it redraws; none off the games.
    std::optional<GameMode> mode;
    const GameScreenClicks* play = nullptr;  // how its board takes clicks (the one-window game screens)
    // A played board that takes clicks its own way (no `play`): whether it takes a move now.
    bool (*boardLive)(const App&) = nullptr;
    Game* (*game)(App&) = nullptr;           // the game it shows

    // Entering and leaving it (EnterScreen): the state owed on entering (no drawing), and what ends
    // when another screen takes its place (its timers).
    void (*enter)(App&) = nullptr;
    void (*leave)(App&) = nullptr;
    // Opened by another screen (after EnterScreen): what it starts and draws.
    void (*open)(App&) = nullptr;
    // A repaint (RepaintScreen): the state change the screen owes at its first show (it may lead to
    // another screen), then the drawing of whatever screen then shows, which changes nothing but what
    // the drawing itself owes (a pending deal's intro, the prompt's title).
    void (*advance)(App&) = nullptr;
    void (*draw)(App&) = nullptr;
    // The shapes option's redraw of a screen whose drawing plays an opening animation: the same
    // picture at once, without the pauses or its sounds.
    void (*restyle)(App&) = nullptr;

    void (*click)(App&, Point) = nullptr;    // a left-button release
    void (*pointer)(App&, Point) = nullptr;  // a pointer move
    // A key press before the accelerator table sees it (keyboard play); true when taken.
    bool (*key)(App&, const KeyPress&) = nullptr;
    // The screen's part of a shortcut command, after its effect on the options or the tables.
    void (*command)(App&, Command) = nullptr;
    void (*escape)(App&) = nullptr;
    // The text field it owns: typed bytes and Enter reach it wherever the player is (an armed
    // high-score entry is still typed on the main menu).
    void (*typeChar)(App&, unsigned char) = nullptr;
    void (*commitText)(App&) = nullptr;
    std::array<ScreenTimer, 3> timers{};
    // The keyboard's focus order, first to last: the buttons and choices it can press now.
    FocusStops (*focus)(const App&) = nullptr;
};

// Indexed by the screen's code; the unused codes hold empty entries.
inline constexpr int kScreenCodes = 22;
using ScreenTable = std::array<ScreenEntry, kScreenCodes>;

// What core and the screens reach in the shell without including it: the table of screens, and the
// window's dispatch of one event (the credits let one through between their cards).
struct Shell {
    const ScreenTable& screens;
    void (*dispatch)(App&, const Event&);
};

const ScreenEntry& ScreenAt(const App& app, ScreenState screen);
const ScreenEntry& CurrentScreen(const App& app);
// The kind of game a game screen plays (only for the screens that have one).
GameMode ModeOfScreen(const App& app, ScreenState gameScreen);
// The game the current screen shows, or null.
Game* ShownGame(App& app);
// Whether the board takes play keys now: a game screen with pieces on it and its game still running.
bool BoardInPlay(const App& app);

// Another screen takes the window: the one shown is left (its timers stop), the hover memories are
// reset (nothing is lit on a screen just entered), and the new one's entry state is set. Nothing is drawn.
void EnterScreen(App& app, ScreenState next);
// EnterScreen, then the new screen opens as another screen opens it (a menu button, a game's end).
void OpenScreen(App& app, ScreenState next);
// Every way back to the hub: the main menu, nothing lit, its timers restarted.
void ShowMainMenu(App& app);

// The whole screen black, the start of nearly every screen change.
void ClearScreen(App& app);

}  // namespace kobble
