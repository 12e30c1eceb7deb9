// The shortcut keys (reached from the options screen) and the split-screen notice (from the main
// menu): entering them, their one button, Escape, repaint and hover.
#pragma once

#include "platform/Geometry.h"

namespace kobble {

struct App;

void OpenShortcutKeys(App& app);
void RepaintShortcutKeys(App& app);
void HandleShortcutKeysClick(App& app, Point p);
// Escape: back to the options screen, nothing lit.
void LeaveShortcutKeys(App& app);
void HighlightShortcutKeys(App& app, Point p);

// The main menu's Split Screen button, and the notice's repaint.
void OpenSplitScreenNotice(App& app);
void HandleSplitScreenNoticeClick(App& app, Point p);
void HighlightSplitScreenNotice(App& app, Point p);

}  // namespace kobble
