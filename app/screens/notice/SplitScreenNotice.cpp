// SPDX-License-Identifier: GPL-3.0-or-later
// The split-screen notice and its return button.
#include "app/screens/notice/SplitScreenNotice.h"

#include "app/core/App.h"
#include "app/core/OneLitButton.h"
#include "ui/InfoScreens.h"

namespace kobble {
namespace {

// Used both for opening and for repainting, so it clears the whole canvas first and takes the
// button's look from noticeHover.
void DrawNotice(App& app) {
    ClearScreen(app);
    DrawSplitScreenNotice(app.platform.WindowCanvas(), app.views.noticeHover);
}

// A repaint draws it as entered: nothing lit.
void ResetNoticeHover(App& app) {
    app.views.mainMenuHover = NoMainMenuButton;
    app.views.noticeHover = false;
}

void HandleNoticeClick(App& app, Point p) {
    if (NoticeReturnButton.Contains(p)) ShowMainMenu(app);
}

// The flag, the button's area and its drawing function go to the shared one-button helper, so no
// hover logic is kept here.
void HighlightNotice(App& app, Point p) {
    TrackLitButton(app, app.views.noticeHover, NoticeReturnButton, p, DrawNoticeReturn);
}

}  // namespace

ScreenEntry SplitScreenNoticeScreen() {
    ScreenEntry screen;
    screen.open = DrawNotice;
    // DrawNotice only reads the hover flag, so the reset has to run before it for the button to be
    // painted unlit.
    screen.advance = ResetNoticeHover;
    screen.draw = DrawNotice;
    screen.click = HandleNoticeClick;
    screen.pointer = HighlightNotice;
    screen.focus = OneButtonFocus<NoticeReturnButton>;
    screen.escape = ShowMainMenu;
    return screen;
}

}  // namespace kobble
