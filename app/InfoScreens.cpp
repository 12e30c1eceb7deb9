// The shortcut keys and the split-screen notice.
#include "app/InfoScreens.h"

#include "app/App.h"
#include "app/GameFlow.h"
#include "app/MainMenuScreen.h"
#include "app/OptionsScreen.h"
#include "ui/InfoScreens.h"

namespace kobble {
namespace {

// Runs two one-button screens. Opening one clears the window, sets screenState and draws it whole,
// while pointer movement redraws only the button. Each screen keeps its button's lit state in its
// own flag, which must match what was last drawn, since the highlight functions compare against
// it.
void DrawShortcutKeysScreen(App& app) {
    ClearScreen(app);
    app.flags.screenState = ScreenState::ShortcutKeys;
    DrawShortcutKeys(app.platform.Screen(), app.flags.shortcutHover);
}

// The main menu's hover is forgotten, and the caller picks which options button starts lit.
void ReturnToOptions(App& app, OptionsScreenButton lit) {
    app.flags.hoverButton = NoMainMenuButton;
    app.flags.optionsHover = lit;
    DrawOptions(app);
}

}  // namespace

void OpenShortcutKeys(App& app) {
    app.flags.shortcutHover = false;
    DrawShortcutKeysScreen(app);
}

// The hover memory is kept: a pointer resting on the button leaves it lit.
void RepaintShortcutKeys(App& app) { DrawShortcutKeysScreen(app); }

void HandleShortcutKeysClick(App& app, Point p) {
    // The options screen opens with its button under the pointer lit.
    if (ShortcutReturnButton.Contains(p)) ReturnToOptions(app, OptionsButtonAt(p));
}

void LeaveShortcutKeys(App& app) { ReturnToOptions(app, OptionsScreenButton::None); }

void HighlightShortcutKeys(App& app, Point p) {
    const bool lit = ShortcutReturnButton.Contains(p);
    // Redraws only when the pointer crosses the button's edge: moving within a lit button compares
    // true with true and stops here.
    if (lit == app.flags.shortcutHover) return;
    app.flags.shortcutHover = lit;
    DrawShortcutReturn(app.platform.Screen(), lit);
}

void OpenSplitScreenNotice(App& app) {
    app.flags.hoverButton = NoMainMenuButton;
    // Reset on a repaint too, so a button under a resting pointer is drawn unlit until
    // HighlightSplitScreenNotice next runs and finds the difference.
    app.flags.noticeHover = false;
    ClearScreen(app);
    app.flags.screenState = ScreenState::SplitScreenNotice;
    DrawSplitScreenNotice(app.platform.Screen(), app.flags.noticeHover);
}

void HandleSplitScreenNoticeClick(App& app, Point p) {
    if (NoticeReturnButton.Contains(p)) ShowMainMenu(app);
}

void HighlightSplitScreenNotice(App& app, Point p) {
    const bool lit = NoticeReturnButton.Contains(p);
    if (lit == app.flags.noticeHover) return;
    app.flags.noticeHover = lit;
    DrawNoticeReturn(app.platform.Screen(), lit);
}

}  // namespace kobble
