// SPDX-License-Identifier: GPL-3.0-or-later
// SDL2 window, event translation, software presentation, sound and colour cursors.
#include "platform/SdlPlatform.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <utility>

#include "platform/AssetStore.h"
#include "platform/Canvas.h"
#include "platform/GamePads.h"
#include "platform/Latin1.h"
#include "platform/MessageBox.h"
#include "platform/Png.h"
#include "platform/WavePlayer.h"
#include "platform/WebPage.h"

namespace kobble {

struct SdlPlatform::Impl {
    int scale = 1;
    SDL_Window* window = nullptr;
    std::unique_ptr<Canvas> canvas;
    AssetStore cursorPictures;
    std::deque<Event> pending;  // translated events not yet taken by the game
    std::map<CursorId, SDL_Cursor*> cursors;
    SDL_Cursor* arrow = nullptr;
    CursorId cursorId = kStandardArrow;
    bool drawsIntoWindow = false;  // the canvas's pixels are the window surface's: no copy to show them
    bool presented = false;        // the game has shown a picture: before it the canvas is only black
    bool dressed = false;          // the arrow and the icon are set: they wait for the first frame
    bool woken = false;            // a job's end has arrived: the wait for an event returns
    Uint32 wakeEvent = SDL_USEREVENT;  // the event a job's thread pushes as it ends; set before any job
    std::filesystem::path icon;    // the picture the desktop shows for the window
    WavePlayer voice;
    GamePads pads;

    Impl(int s, const std::filesystem::path& res, std::function<void(const std::string&)> note)
        : scale(s), cursorPictures(s, res), voice(res, std::move(note)) {}
};

namespace {

int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

int DefaultScale() {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
    for (int s = 4; s > 1; --s)
        if (ClientWidth * s * 4 <= usable.w * 3 && ClientHeight * s * 4 <= usable.h * 3) return s;
    return 1;
}

// The asked scale, or the largest below it whose window fits the usable display: a window larger
// than the screen cannot be played.
int FittingScale(int asked) {
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked;
    int s = asked;
    while (s > 1 && (ClientWidth * s > usable.w || ClientHeight * s > usable.h)) --s;
    if (s != asked) std::fprintf(stderr, "kobble: scale %d does not fit the display; using %d\n", asked, s);
    return s;
}

// With no display reachable SDL falls back to a driver without a screen, and the game would run in a
// window nobody can see. A driver asked for by name (SDL_VIDEODRIVER) is taken as meant.
bool WithoutScreen() {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (asked != nullptr && *asked != '\0') return false;
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver == nullptr || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

std::string NoDisplayMessage() {
    const auto named = [](const char* variable) {
        const char* value = std::getenv(variable);
        return std::string(variable) + (value != nullptr && *value != '\0' ? "=" + std::string(value) : " unset");
    };
    return "No display to open the game's window on (" + named("DISPLAY") + ", " + named("WAYLAND_DISPLAY") +
           ", none could be opened).";
}

bool VerboseAsked() {
    const char* verbose = std::getenv("KOBBLE_VERBOSE");
    return verbose != nullptr && *verbose != '\0' && *verbose != '0';
}

void VerboseLine(const std::string& line) {
    if (VerboseAsked()) std::fprintf(stderr, "kobble: %s\n", line.c_str());
}

Event Make(Event::Kind kind, Point point = {}) {
    Event e;
    e.kind = kind;
    e.point = point;
    return e;
}

Event CharEvent(unsigned char ch) {
    Event e = Make(Event::Kind::Char);
    e.ch = ch;
    return e;
}

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_RETURN: return Key::Enter;
        case SDLK_KP_ENTER: return Key::KeypadEnter;
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_F1: return Key::F1;
        case SDLK_MINUS: return Key::Minus;
        case SDLK_KP_MINUS: return Key::KeypadMinus;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_TAB: return Key::Tab;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_SPACE: return Key::Space;
        case SDLK_F2: return Key::F2;
        default: return code >= SDLK_a && code <= SDLK_z ? Key::Letter : Key::Other;
    }
}

// Pushes an event, merging what Windows merges too: repaint requests, and pointer moves that the
// game has not seen yet (a long animation must not leave thousands of them behind).
void Queue(std::deque<Event>& pending, const Event& e) {
    if (e.kind == Event::Kind::MouseMove && !pending.empty() && pending.back().kind == Event::Kind::MouseMove) {
        pending.back() = e;
        return;
    }
    const bool once = e.kind == Event::Kind::Expose || e.kind == Event::Kind::Close;
    if (once && std::any_of(pending.begin(), pending.end(), [&](const Event& p) { return p.kind == e.kind; })) return;
    pending.push_back(e);
}

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const std::filesystem::path& resourceDir, int scale, std::string* error) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");  // no OpenGL behind the window surface
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");  // the click that focuses the window counts
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        if (error != nullptr) *error = SDL_GetError();
        return nullptr;
    }
    if (WithoutScreen()) {
        if (error != nullptr) *error = NoDisplayMessage();
        SDL_Quit();
        return nullptr;
    }
    const int s = scale >= 1 && scale <= 4 ? FittingScale(scale) : DefaultScale();
    SDL_Window* window = SDL_CreateWindow("ZORTA Kobble PC", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          ClientWidth * s, ClientHeight * s, 0);
    if (window == nullptr) {
        if (error != nullptr) *error = SDL_GetError();
        SDL_Quit();
        return nullptr;
    }
    auto impl = std::make_unique<Impl>(s, resourceDir, VerboseLine);
    impl->window = window;
    // An event type of the game's own, so that no library's user events wake the loop for nothing.
    if (const Uint32 own = SDL_RegisterEvents(1); own != static_cast<Uint32>(-1)) impl->wakeEvent = own;
    // Drawing straight into the window's own pixels saves a copy of the whole window in memory and
    // at every frame; a display of another pixel format gets a canvas of its own, copied to it.
    SDL_Surface* shown = SDL_GetWindowSurface(window);
    impl->drawsIntoWindow = shown != nullptr && shown->format->format == CanvasPixelFormat() &&
                            shown->w == ClientWidth * s && shown->h == ClientHeight * s;
    impl->canvas = impl->drawsIntoWindow ? std::make_unique<Canvas>(s, resourceDir, shown)
                                         : std::make_unique<Canvas>(s, resourceDir);
    impl->pending.push_back(Make(Event::Kind::Expose));  // the first show paints, whatever the desktop sends
    return std::unique_ptr<SdlPlatform>(new SdlPlatform(std::move(impl)));
}

SdlPlatform::SdlPlatform(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

void SdlPlatform::SetWindowIcon(const std::filesystem::path& picture) {
    impl_->icon = picture;
    if (impl_->dressed) ShowIcon();
}

void SdlPlatform::ShowIcon() {
    SDL_Surface* icon = LoadPng(impl_->icon, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(impl_->window, icon);
    SDL_FreeSurface(icon);
}

// Loading the pointer's theme and decoding the icon would only hold the splash up: both follow it.
void SdlPlatform::DressWindow() {
    impl_->dressed = true;
    impl_->arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    SetCursor(impl_->cursorId);
    if (!impl_->icon.empty()) ShowIcon();
}

SdlPlatform::~SdlPlatform() {
    for (auto& [id, cursor] : impl_->cursors) SDL_FreeCursor(cursor);
    SDL_FreeCursor(impl_->arrow);
    if (impl_->window != nullptr) SDL_DestroyWindow(impl_->window);
    impl_.reset();
    SDL_Quit();
}

void SdlPlatform::ShowMessageWithoutWindow(const std::string& text, const std::string& title) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const bool display = (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
    if (display && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        const int shown = SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, Latin1ToUtf8(title).c_str(),
                                                   Latin1ToUtf8(text).c_str(), nullptr);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (shown == 0) return;
    }
    std::fprintf(stderr, "%s\n%s\n", Latin1ToUtf8(title).c_str(), Latin1ToUtf8(text).c_str());
}

Canvas& SdlPlatform::WindowCanvas() { return *impl_->canvas; }

void SdlPlatform::Present() {
    if (impl_->window == nullptr) return;
    impl_->presented = true;
    SDL_Surface* shown = SDL_GetWindowSurface(impl_->window);
    if (shown == nullptr) return;
    if (!impl_->drawsIntoWindow) {
        SDL_BlitSurface(static_cast<SDL_Surface*>(impl_->canvas->NativeSurface()), nullptr, shown, nullptr);
    } else if (shown != impl_->canvas->NativeSurface()) {
        // SDL made the window's pixels anew (the desktop changed the window's size): the canvas
        // draws there from now on, and the game repaints what was lost.
        impl_->canvas->Retarget(shown);
        Queue(impl_->pending, Make(Event::Kind::Expose));
    }
    SDL_UpdateWindowSurface(impl_->window);
    if (!impl_->dressed) DressWindow();
    // Looking for game controllers takes a while: the first picture is up before it starts.
    impl_->pads.Start();
}

std::uint64_t SdlPlatform::Now() { return SDL_GetTicks64(); }

void SdlPlatform::Translate(const void* sdlEvent) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    const int s = impl_->scale;
    auto& q = impl_->pending;
    if (e.type == impl_->wakeEvent) {
        impl_->woken = true;
        return;
    }
    switch (e.type) {
        case SDL_QUIT: Queue(q, Make(Event::Kind::Close)); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
                e.window.event == SDL_WINDOWEVENT_RESTORED) {
                // The canvas still holds the picture; the game repaints it as well. A window that
                // has shown nothing yet is left for the first repaint: a black frame would only
                // hold it up.
                if (impl_->presented) Present();
                Queue(q, Make(Event::Kind::Expose));
            }
            break;
        case SDL_MOUSEMOTION: Queue(q, Make(Event::Kind::MouseMove, {FloorDiv(e.motion.x, s), FloorDiv(e.motion.y, s)})); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool left = e.button.button == SDL_BUTTON_LEFT;
            if (!left && e.button.button != SDL_BUTTON_RIGHT) break;
            using K = Event::Kind;
            // As Windows does: the second press of a double click arrives as the double click.
            K kind = left ? K::LeftUp : K::RightUp;
            if (e.type == SDL_MOUSEBUTTONDOWN)
                kind = e.button.clicks == 2 ? (left ? K::LeftDouble : K::RightDouble) : (left ? K::LeftDown : K::RightDown);
            Queue(q, Make(kind, {FloorDiv(e.button.x, s), FloorDiv(e.button.y, s)}));
            break;
        }
        case SDL_KEYDOWN: {
            const Key key = KeyOf(e.key.keysym.sym);
            if (key == Key::Other) break;
            Event k = Make(Event::Kind::KeyDown);
            k.key.key = key;
            k.key.letter = key == Key::Letter ? static_cast<char>('A' + (e.key.keysym.sym - SDLK_a)) : 0;
            k.key.ctrl = (e.key.keysym.mod & KMOD_CTRL) != 0;
            k.key.alt = (e.key.keysym.mod & KMOD_ALT) != 0;
            k.key.shift = (e.key.keysym.mod & KMOD_SHIFT) != 0;
            q.push_back(k);
            // Keys that type a control character into a text field.
            if (key == Key::Backspace) q.push_back(CharEvent(8));
            if (key == Key::Tab) q.push_back(CharEvent(9));
            if ((key == Key::Enter || key == Key::KeypadEnter) && k.key.ctrl) q.push_back(CharEvent(10));
            break;
        }
        case SDL_TEXTINPUT:
            for (const char c : Utf8ToLatin1(e.text.text)) q.push_back(CharEvent(static_cast<unsigned char>(c)));
            break;
        default: impl_->pads.Translate(e, q, Now()); break;
    }
}

std::optional<Event> SdlPlatform::WaitEvent(std::optional<std::uint64_t> deadline) {
    bool presented = false;
    for (;;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) Translate(&e);
        impl_->pads.Repeat(impl_->pending, Now());
        if (!impl_->pending.empty()) {
            const Event next = impl_->pending.front();
            impl_->pending.pop_front();
            return next;
        }
        if (std::exchange(impl_->woken, false)) return std::nullopt;
        if (impl_->window == nullptr) return Make(Event::Kind::Close);
        if (!presented) Present();  // what the last handled event drew
        presented = true;
        const std::uint64_t now = Now();
        if (deadline && now >= *deadline) return std::nullopt;
        // A held pad arrow repeats by the clock, with no SDL event to wake the wait.
        const auto repeat = impl_->pads.RepeatDue();
        const auto wake = deadline && repeat ? std::min(*deadline, *repeat) : deadline ? deadline : repeat;
        if (!wake) {
            if (SDL_WaitEvent(&e)) Translate(&e);
            continue;
        }
        if (SDL_WaitEventTimeout(&e, static_cast<int>(std::min<std::uint64_t>(*wake > now ? *wake - now : 0, INT_MAX))))
            Translate(&e);
    }
}

std::optional<Event> SdlPlatform::PollEvent() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) Translate(&e);
    impl_->pads.Repeat(impl_->pending, Now());
    if (impl_->pending.empty()) return std::nullopt;
    const Event next = impl_->pending.front();
    impl_->pending.pop_front();
    return next;
}

// SDL_PushEvent is safe from any thread: the job's own thread wakes the window's.
void SdlPlatform::Wake() {
    SDL_Event e{};
    e.type = impl_->wakeEvent;
    SDL_PushEvent(&e);
}

// Waits until the clock reaches end, queueing what arrives meanwhile so the window stays responsive.
void SdlPlatform::PumpUntil(std::uint64_t end) {
    for (std::uint64_t now = Now(); now < end; now = Now()) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(std::min<std::uint64_t>(end - now, INT_MAX)))) Translate(&e);
    }
}

void SdlPlatform::PlaySound(const std::string& fileName, bool wait) {
    if (!impl_->voice.Start(fileName) || !wait) return;
    while (impl_->voice.Playing()) PumpUntil(Now() + 10);
    PumpUntil(Now() + static_cast<std::uint64_t>(impl_->voice.DeviceBufferMs()));  // its last samples sound
}

void SdlPlatform::SetCursor(CursorId cursorId) {
    impl_->cursorId = cursorId;
    SDL_Cursor* cursor = impl_->arrow;
    if (cursorId != kStandardArrow) {
        auto it = impl_->cursors.find(cursorId);
        if (it == impl_->cursors.end()) {
            SDL_Surface* picture = impl_->cursorPictures.Cursor(cursorId);
            const int s = impl_->scale;
            it = impl_->cursors
                     .emplace(cursorId, picture ? SDL_CreateColorCursor(picture, CursorHotSpot.x * s, CursorHotSpot.y * s) : nullptr)
                     .first;
        }
        if (it->second != nullptr) cursor = it->second;
    }
    SDL_SetCursor(cursor);
}

Point SdlPlatform::PointerPosition() {
    int gx = 0;
    int gy = 0;
    int wx = 0;
    int wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    if (impl_->window != nullptr) SDL_GetWindowPosition(impl_->window, &wx, &wy);
    return {FloorDiv(gx - wx, impl_->scale), FloorDiv(gy - wy, impl_->scale)};
}

// SDL hides the pointer only over its own window; elsewhere the desktop keeps showing it.
void SdlPlatform::ShowPointer(bool shown) { SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE); }

void SdlPlatform::ShowMessage(const std::string& text, const std::string& title) {
    if (impl_->window == nullptr) {
        ShowMessageWithoutWindow(text, title);
        return;
    }
    const CursorId cursor = impl_->cursorId;
    SetCursor(kStandardArrow);
    bool exposed = false;
    const bool closed = RunMessageBox(*this, text, title, &exposed);
    SetCursor(cursor);
    if (exposed) Queue(impl_->pending, Make(Event::Kind::Expose));
    if (closed) Queue(impl_->pending, Make(Event::Kind::Close));
}

void SdlPlatform::Verbose(const std::string& line) { VerboseLine(line); }
void SdlPlatform::VerboseWithoutWindow(const std::string& line) { VerboseLine(line); }

// Without a window there is nothing to ask in (and no question is asked before the window exists):
// the safe answer.
Answer SdlPlatform::AskYesNo(const std::string& text, const std::string& title) {
    if (impl_->window == nullptr) return Answer::No;
    const CursorId cursor = impl_->cursorId;
    SetCursor(kStandardArrow);
    const QuestionOutcome outcome = RunQuestionBox(*this, text, title);
    SetCursor(cursor);
    if (outcome.closed) Queue(impl_->pending, Make(Event::Kind::Close));
    return outcome.answer;
}

void SdlPlatform::SetClipboardText(const std::string& text) { SDL_SetClipboardText(Latin1ToUtf8(text).c_str()); }

std::string SdlPlatform::ClipboardText() {
    char* text = SDL_GetClipboardText();  // an empty string when the clipboard is empty; null if out of memory
    if (text == nullptr) return {};
    std::string latin1 = Utf8ToLatin1(text);
    SDL_free(text);
    return latin1;
}

void SdlPlatform::Minimize() {
    if (impl_->window != nullptr) SDL_MinimizeWindow(impl_->window);
}

int SdlPlatform::BitsPerPixel() {
    SDL_DisplayMode mode;
    const int display = impl_->window != nullptr ? std::max(SDL_GetWindowDisplayIndex(impl_->window), 0) : 0;
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0) return 24;  // unknown: assume a modern display
    return static_cast<int>(SDL_BITSPERPIXEL(mode.format));
}

void SdlPlatform::Restore() {
    if (impl_->window != nullptr) SDL_RestoreWindow(impl_->window);
}

bool SdlPlatform::OpenUrl(const std::string& url) { return openWebPage(url).ok(); }

void SdlPlatform::CloseWindow() {
    if (impl_->window == nullptr) return;
    impl_->canvas->KeepOwnPixels();  // drawing may go on until the loop ends
    SDL_DestroyWindow(impl_->window);
    impl_->window = nullptr;
}

}  // namespace kobble
