// SPDX-License-Identifier: GPL-3.0-or-later
// The split-screen notice and its return button.
#include "app/screens/notice/SplitScreenNotice.h"

#include <array>

#include "app/core/App.h"
#include "ui/InfoScreens.h"

namespace kobble {
namespace {

void DrawNotice(App& app) {
    ClearScreen(app);
    DrawSplitScreenNotice(app.platform.Screen(), app.views.noticeHover);
}

// A repaint draws it as entered: nothing lit.
void ResetNoticeHover(App& app) {
    app.views.mainMenuHover = NoMainMenuButton;
    app.views.noticeHover = false;
}

void HandleNoticeClick(App& app, Point p) {
    if (NoticeReturnButton.Contains(p)) ShowMainMenu(app);
}

void HighlightNotice(App& app, Point p) {
    const bool lit = NoticeReturnButton.Contains(p);
    if (lit == app.views.noticeHover) return;
    app.views.noticeHover = lit;
    DrawNoticeReturn(app.platform.Screen(), lit);
}

constexpr std::array<FocusStop, 1> kNoticeFocus{{{NoticeReturnButton, FocusLook::Lit}}};

FocusStops NoticeFocus(const App&) { return kNoticeFocus; }

}  // namespace

ScreenEntry SplitScreenNoticeScreen() {
    ScreenEntry screen;
    screen.open = DrawNotice;
    screen.advance = ResetNoticeHover;
    screen.draw = DrawNotice;
    screen.click = HandleNoticeClick;
    screen.pointer = HighlightNotice;
    screen.focus = NoticeFocus;
    screen.escape = ShowMainMenu;
    return screen;
}

}  // namespace kobble
