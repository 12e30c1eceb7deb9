// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the shortcut keys and the split-screen notice.
#include "ui/InfoScreens.h"

#include <array>

#include "ui/Layout.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

struct ShortcutLineLook {
    const char* text;
    Rgb colour;
};
// Only the keys a player is meant to know; the others are left off.
constexpr std::array<ShortcutLineLook, 8> kShortcutLines = {{
    {"Ctrl - A: Toggle Animation Speed", TextColour::Red},
    {"Ctrl - C: Clear High Scores", TextColour::Yellow},
    {"Ctrl - D: Toggle Demo Mode", TextColour::Orange},
    {"Ctrl - S: Toggle Sound", {255, 128, 128}},
    {"Ctrl - X: Exit Kobble", TextColour::Grey},
    {"Ctrl - Z: Toggle Animating Credits", {128, 255, 0}},
    {"Ctrl - Minus: Minimize Kobble Window", TextColour::Cyan},
    {"Escape: Exit Current Screen or Game Mode", {255, 64, 255}},
}};

}  // namespace

void DrawShortcutKeys(Canvas& canvas, bool returnLit) {
    canvas.DrawText("ZORTA Kobble Shortcut Commands", ShortcutTitle, DisplayFont48, TextColour::SkyBlue,
                    TextAlign::Center, TextColour::Black);
    for (std::size_t i = 0; i < kShortcutLines.size(); ++i) {
        canvas.DrawText(kShortcutLines[i].text, ShortcutLine(static_cast<int>(i)), DisplayFont30,
                        kShortcutLines[i].colour, TextAlign::Center);
    }
    DrawShortcutReturn(canvas, returnLit);
}

void DrawShortcutReturn(Canvas& canvas, bool lit) {
    canvas.DrawText("Return to the Options Screen", ShortcutReturnButton, DisplayFont36,
                    lit ? TextColour::White : TextColour::SkyBlue, TextAlign::Center, TextColour::Black);
}

void DrawSplitScreenNotice(Canvas& canvas, bool returnLit) {
    canvas.DrawText("Split Screen Mode", NoticeTitle, DisplayFont72, TextColour::Magenta, TextAlign::Center);
    canvas.DrawText("This mode is currently only available in the ZORTA Moonvault version\n of ZORTA Kobble",
                    NoticeText, DisplayFont36, TextColour::Magenta, TextAlign::WrapCenter);
    DrawNoticeReturn(canvas, returnLit);
}

// On black: drawn over itself without a background, the white text's soft edges would stay round the
// magenta one.
void DrawNoticeReturn(Canvas& canvas, bool lit) {
    canvas.DrawText("Return to the Main Menu", NoticeReturnButton, DisplayFont36,
                    lit ? TextColour::White : TextColour::Magenta, TextAlign::Center, TextColour::Black);
}

}  // namespace kobble
