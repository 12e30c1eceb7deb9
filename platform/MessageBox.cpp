// Layout and modal loop of the game's message box.
#include "platform/MessageBox.h"

#include <algorithm>

namespace kobble {
namespace {

constexpr FontSpec TitleFont{16, 0, 700, true};
constexpr int BoxWidth = 380;
constexpr int Margin = 12;
constexpr int TitleHeight = 24;
constexpr int ButtonWidth = 76;
constexpr int ButtonHeight = 24;
constexpr Rgb Shadow{128, 128, 128};
constexpr Rgb Light{255, 255, 255};

void DrawFrame(Canvas& canvas, Rect r, Rgb topLeft, Rgb bottomRight) {
    canvas.FillRect({r.left, r.top, r.right, r.top + 1}, topLeft);
    canvas.FillRect({r.left, r.top, r.left + 1, r.bottom}, topLeft);
    canvas.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    canvas.FillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

bool Answers(const Event& e, const MessageBoxLayout& layout) {
    if (e.kind == Event::Kind::LeftUp) return layout.okButton.Contains(e.point);
    if (e.kind != Event::Kind::KeyDown) return false;
    return e.key.key == Key::Enter || e.key.key == Key::KeypadEnter || e.key.key == Key::Escape;
}

}  // namespace

MessageBoxLayout DrawMessageBox(Canvas& canvas, std::string_view text, std::string_view title) {
    const int textWidth = BoxWidth - 2 * Margin;
    const int textHeight = canvas.MeasureWrapped(text, textWidth, PanelFont).y;
    const int height = std::min(TitleHeight + Margin + textHeight + Margin + ButtonHeight + Margin, ClientHeight - 4);
    const int left = (ClientWidth - BoxWidth) / 2;
    const int top = (ClientHeight - height) / 2;
    MessageBoxLayout layout;
    layout.box = {left, top, left + BoxWidth, top + height};
    layout.okButton = {left + (BoxWidth - ButtonWidth) / 2, layout.box.bottom - Margin - ButtonHeight,
                       left + (BoxWidth + ButtonWidth) / 2, layout.box.bottom - Margin};

    canvas.FillRect(layout.box, MessageBoxGrey);
    DrawFrame(canvas, layout.box, MessageBoxText, MessageBoxText);
    canvas.DrawText(title, {left + Margin, top + 4, layout.box.right - Margin, top + TitleHeight - 2}, TitleFont,
                    MessageBoxText, TextAlign::Left);
    canvas.FillRect({left + 1, top + TitleHeight - 1, layout.box.right - 1, top + TitleHeight}, Shadow);
    canvas.DrawText(text, {left + Margin, top + TitleHeight + Margin, layout.box.right - Margin, layout.okButton.top - 4},
                    PanelFont, MessageBoxText, TextAlign::WrapCenter);
    DrawFrame(canvas, layout.okButton, Light, Shadow);
    const Rect& ok = layout.okButton;
    canvas.DrawText("OK", {ok.left, ok.top + (ButtonHeight - 16) / 2, ok.right, ok.bottom}, PanelFont, MessageBoxText,
                    TextAlign::Center);
    return layout;
}

bool RunMessageBox(Platform& platform, std::string_view text, std::string_view title, bool* exposed) {
    Canvas& canvas = platform.Screen();
    const auto beneath = canvas.Save({0, 0, ClientWidth, ClientHeight});
    const MessageBoxLayout layout = DrawMessageBox(canvas, text, title);
    bool closed = false;
    for (;;) {
        const auto e = platform.WaitEvent(std::nullopt);
        if (!e) continue;
        if (e->kind == Event::Kind::Close) closed = true;
        if (e->kind == Event::Kind::Expose && exposed != nullptr) *exposed = true;
        if (closed || Answers(*e, layout)) break;
    }
    canvas.Restore(*beneath);
    platform.Present();
    return closed;
}

}  // namespace kobble
