// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's focus: shown through the screen's own pointer path (its hover lights a lit stop and
// dims the rest) and, for a stop without a lit state, a cyan frame over the saved pixels beneath.
#include "app/shell/KeyFocus.h"

#include <algorithm>

#include "app/core/App.h"
#include "app/core/Waits.h"
#include "app/core/KeyTable.h"
#include "app/core/ScreenTable.h"
#include "app/core/TextEntry.h"
#include "ui/GameScreens.h"

namespace kobble {
namespace {

enum class FocusMove { Show, Forward, Back, Press, None };

FocusStops StopsNow(const App& app) {
    const ScreenEntry& screen = CurrentScreen(app);
    return screen.focus != nullptr ? screen.focus(app) : FocusStops{};
}

Point CentreOf(Rect area) { return {(area.left + area.right) / 2, (area.top + area.bottom) / 2}; }

void SendPointer(App& app, Event::Kind kind, Point at) {
    Event event;
    event.kind = kind;
    event.point = at;
    app.shell.dispatch(app, event);
}

// The frame comes off, its pixels back; the stop is kept for the next key.
void HideFocus(App& app) {
    KeyFocusView& focus = app.views.focus;
    if (focus.beneath) app.platform.WindowCanvas().Restore(*focus.beneath);
    focus.beneath.reset();
    focus.shown = false;
}

// Off every button: where a pointer passes between two of them.
constexpr Point kBetweenButtons{-1, -1};

void ShowFocus(App& app, FocusStops stops, int index) {
    const bool leaving = app.views.focus.shown && app.views.focus.stop != index;
    HideFocus(app);
    const FocusStop stop = stops[static_cast<std::size_t>(index)];
    // The pointer's own path: the screen's hover follows the focus, through the gap between the
    // buttons as a pointer would pass (some screens dim a lit button only there).
    if (leaving) SendPointer(app, Event::Kind::MouseMove, kBetweenButtons);
    SendPointer(app, Event::Kind::MouseMove, CentreOf(stop.area));
    KeyFocusView& focus = app.views.focus;
    focus.stop = index;
    focus.shown = true;
    if (stop.look == FocusLook::Framed) {
        Canvas& canvas = app.platform.WindowCanvas();
        focus.beneath = canvas.Save(FocusFrameArea(FramedArea(stop)));
        DrawFocusFrame(canvas, FramedArea(stop));
    }
}

// The focus again where it was if the screen stays, once what the click started has been shown.
Sequence FocusAgain(App& app, ScreenState screen, int index) {
    if (!app.running || app.screen != screen) co_return;
    const FocusStops now = StopsNow(app);
    if (!now.empty()) ShowFocus(app, now, std::min(index, static_cast<int>(now.size()) - 1));
}

// Enter or Space: a click on the stop's centre, then the focus again.
void PressFocused(App& app, FocusStops stops) {
    const int index = app.views.focus.stop;
    const Point at = CentreOf(stops[static_cast<std::size_t>(index)].area);
    const ScreenState screen = app.screen;
    HideFocus(app);
    SendPointer(app, Event::Kind::LeftDown, at);
    if (app.running) SendPointer(app, Event::Kind::LeftUp, at);
    Play(app, FocusAgain(app, screen, index));
}

bool IsArrow(Key key) { return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down; }
bool IsPressKey(Key key) { return key == Key::Space || key == Key::Enter || key == Key::KeypadEnter; }

FocusMove MoveOf(const App& app, const KeyPress& key) {
    const bool shift = key.shift && !key.ctrl && !key.alt;
    if (key.key == Key::Tab && (Plain(key) || shift)) return shift ? FocusMove::Back : FocusMove::Forward;
    if (!Plain(key)) return FocusMove::None;
    // On a board in play the arrows, Space and Enter are the board's; only once Tab has led to the
    // screen's own button (Level Mode's Check) do Space and Enter press it.
    if (BoardInPlay(app)) return app.views.focus.shown && IsPressKey(key.key) ? FocusMove::Press : FocusMove::None;
    if (IsArrow(key.key)) return key.key == Key::Right || key.key == Key::Down ? FocusMove::Forward : FocusMove::Back;
    if (IsPressKey(key.key)) return app.views.focus.shown && !TypingInField(app) ? FocusMove::Press : FocusMove::None;
    return FocusMove::None;
}

// An arrow on a board in play goes back to the board: the button Tab led to is let go, unlit, so
// that Space and Enter play the board's cursor again.
void LetGoForTheBoard(App& app, const KeyPress& key) {
    if (!app.views.focus.shown || !Plain(key) || !IsArrow(key.key) || !BoardInPlay(app)) return;
    HideFocus(app);
    SendPointer(app, Event::Kind::MouseMove, kBetweenButtons);
}

}  // namespace

bool HandleFocusKey(App& app, const KeyPress& key) {
    LetGoForTheBoard(app, key);
    const FocusStops stops = StopsNow(app);
    if (stops.empty()) return false;
    FocusMove move = MoveOf(app, key);
    if (move == FocusMove::None) return false;
    KeyFocusView& focus = app.views.focus;
    const int count = static_cast<int>(stops.size());
    if (focus.stop >= count) focus.stop = -1;
    if (!focus.shown && move != FocusMove::Press) move = FocusMove::Show;
    switch (move) {
        case FocusMove::Show: ShowFocus(app, stops, std::max(focus.stop, 0)); break;
        case FocusMove::Forward: ShowFocus(app, stops, (focus.stop + 1) % count); break;
        case FocusMove::Back: ShowFocus(app, stops, (focus.stop + count - 1) % count); break;
        case FocusMove::Press:
            app.aids.spaceKeyPlayed = key.key == Key::Space;
            PressFocused(app, stops);
            break;
        case FocusMove::None: break;
    }
    return true;
}

void FocusFollowsPointer(App& app, Point p) {
    HideFocus(app);
    const FocusStops stops = StopsNow(app);
    const auto under = std::find_if(stops.begin(), stops.end(), [p](const FocusStop& s) { return s.area.Contains(p); });
    if (under != stops.end()) app.views.focus.stop = static_cast<int>(under - stops.begin());
}

void ForgetKeyFocus(App& app) {
    app.views.focus.beneath.reset();
    app.views.focus.shown = false;
}

}  // namespace kobble
