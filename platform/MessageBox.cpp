// SPDX-License-Identifier: GPL-3.0-or-later
// Layout and modal loop of the game's message box and question box.
#include "platform/MessageBox.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

namespace kobble {
namespace {

constexpr FontSpec TitleFont{16, 0, 700, true};
constexpr int BoxWidth = 380;
constexpr int Margin = 12;
constexpr int TitleHeight = 24;
constexpr int ButtonWidth = 76;
constexpr int ButtonHeight = 24;
constexpr int ButtonGap = 24;
constexpr Rgb Shadow{128, 128, 128};
constexpr Rgb Light{255, 255, 255};
constexpr Rgb FocusCyan{0, 255, 255};  // the board cursor's colour, the game's one look of a key focus
constexpr int FocusOutside = 4;        // the focus frame's outer edge, outside the default outline
constexpr std::string_view kOk = "OK";
constexpr std::string_view kYes = "Yes";
constexpr std::string_view kNo = "No";

void DrawFrame(Canvas& canvas, Rect r, Rgb topLeft, Rgb bottomRight) {
    canvas.FillRect({r.left, r.top, r.right, r.top + 1}, topLeft);
    canvas.FillRect({r.left, r.top, r.left + 1, r.bottom}, topLeft);
    canvas.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    canvas.FillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

// The raised button; the default one (that Enter presses) has a dark outline around it.
void DrawButton(Canvas& canvas, Rect r, std::string_view label, bool isDefault) {
    if (isDefault) DrawFrame(canvas, {r.left - 1, r.top - 1, r.right + 1, r.bottom + 1}, MessageBoxText, MessageBoxText);
    DrawFrame(canvas, r, Light, Shadow);
    canvas.DrawText(label, {r.left, r.top + (ButtonHeight - 16) / 2, r.right, r.bottom}, PanelFont, MessageBoxText,
                    TextAlign::Center);
}

// The grey box with its title and text, sized for the text; returns the box and the buttons' row.
struct BoxFrame {
    Rect box;
    Rect buttonRow;  // the full width of the box, one button high
};
BoxFrame DrawBoxFrame(Canvas& canvas, std::string_view text, std::string_view title) {
    const int textWidth = BoxWidth - 2 * Margin;
    const int textHeight = canvas.MeasureWrapped(text, textWidth, PanelFont).y;
    const int height = std::min(TitleHeight + Margin + textHeight + Margin + ButtonHeight + Margin, ClientHeight - 4);
    const int left = (ClientWidth - BoxWidth) / 2;
    const int top = (ClientHeight - height) / 2;
    BoxFrame frame;
    frame.box = {left, top, left + BoxWidth, top + height};
    frame.buttonRow = {left, frame.box.bottom - Margin - ButtonHeight, frame.box.right, frame.box.bottom - Margin};

    canvas.FillRect(frame.box, MessageBoxGrey);
    DrawFrame(canvas, frame.box, MessageBoxText, MessageBoxText);
    canvas.DrawText(title, {left + Margin, top + 4, frame.box.right - Margin, top + TitleHeight - 2}, TitleFont,
                    MessageBoxText, TextAlign::Left);
    canvas.FillRect({left + 1, top + TitleHeight - 1, frame.box.right - 1, top + TitleHeight}, Shadow);
    canvas.DrawText(text, {left + Margin, top + TitleHeight + Margin, frame.box.right - Margin, frame.buttonRow.top - 4},
                    PanelFont, MessageBoxText, TextAlign::WrapCenter);
    return frame;
}

// A button of the row whose left edge lies offset from the box's centre.
Rect ButtonAt(const BoxFrame& frame, int offsetFromCentre) {
    const int left = (frame.box.left + frame.box.right) / 2 + offsetFromCentre;
    return {left, frame.buttonRow.top, left + ButtonWidth, frame.buttonRow.bottom};
}

bool IsKey(const Event& e, Key key) { return e.kind == Event::Kind::KeyDown && e.key.key == key; }
bool IsEnter(const Event& e) { return IsKey(e, Key::Enter) || IsKey(e, Key::KeypadEnter); }
bool IsLetter(const Event& e, char letter) {
    return IsKey(e, Key::Letter) && e.key.letter == letter && !e.key.ctrl && !e.key.alt;
}
bool IsPress(const Event& e) { return IsEnter(e) || IsKey(e, Key::Space); }

Rect Around(Rect r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

struct BoxButton {
    Rect area;
    std::string_view label;
};

// The keyboard's focus among a box's buttons. Unseen until the first arrow or Tab, so the box looks
// as it always has; then a cyan frame, and the default outline goes with it: the button it is on is
// the one Enter and Space press.
class BoxFocus {
public:
    BoxFocus(Canvas& canvas, std::span<const BoxButton> buttons, int defaultButton)
        : canvas_(canvas), buttons_(buttons), current_(defaultButton) {}

    // An arrow or Tab shows the focus, or moves it on (back with Left, Up or Shift+Tab); true then.
    bool Move(const Event& e) {
        const bool back = IsKey(e, Key::Left) || IsKey(e, Key::Up) || (IsKey(e, Key::Tab) && e.key.shift);
        if (!back && !IsKey(e, Key::Right) && !IsKey(e, Key::Down) && !IsKey(e, Key::Tab)) return false;
        const int count = static_cast<int>(buttons_.size());
        if (shown_) current_ = (current_ + (back ? count - 1 : 1)) % count;
        shown_ = true;
        Draw();
        return true;
    }
    int Current() const { return current_; }

private:
    void Draw() {
        for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
            const BoxButton& b = buttons_[static_cast<std::size_t>(i)];
            canvas_.FillRect(Around(b.area, FocusOutside), MessageBoxGrey);
            DrawButton(canvas_, b.area, b.label, i == current_);
            if (i == current_) DrawFrame(canvas_, Around(b.area, FocusOutside), FocusCyan, FocusCyan);
            if (i == current_) DrawFrame(canvas_, Around(b.area, FocusOutside - 1), FocusCyan, FocusCyan);
        }
    }

    Canvas& canvas_;
    std::span<const BoxButton> buttons_;
    int current_;
    bool shown_ = false;
};

bool Answers(const Event& e, const MessageBoxLayout& layout) {
    if (e.kind == Event::Kind::LeftUp) return layout.okButton.Contains(e.point);
    return IsPress(e) || IsKey(e, Key::Escape);
}

constexpr int kYesIndex = 0;
constexpr int kNoIndex = 1;  // the default

// The question's answer to one event, if it answers it; Enter and Space answer as the focus stands.
std::optional<Answer> AnswerOf(const Event& e, const QuestionBoxLayout& layout, const BoxFocus& focus) {
    if (e.kind == Event::Kind::LeftUp) {
        if (layout.yesButton.Contains(e.point)) return Answer::Yes;
        if (layout.noButton.Contains(e.point)) return Answer::No;
        return std::nullopt;
    }
    if (IsLetter(e, 'Y')) return Answer::Yes;
    if (IsPress(e)) return focus.Current() == kYesIndex ? Answer::Yes : Answer::No;
    if (IsLetter(e, 'N') || IsKey(e, Key::Escape)) return Answer::No;
    return std::nullopt;
}

// The modal loop: input is swallowed until answered says the box is answered or the desktop closes
// the window (true then); what lay beneath comes back.
template <typename Answered>
bool WaitForAnswer(Platform& platform, const Canvas::Snapshot& beneath, bool* exposed, Answered answered) {
    bool closed = false;
    for (;;) {
        const auto e = platform.WaitEvent(std::nullopt);
        if (!e) continue;
        if (e->kind == Event::Kind::Close) {
            closed = true;
            break;
        }
        if (e->kind == Event::Kind::Expose && exposed != nullptr) *exposed = true;
        if (answered(*e)) break;
    }
    platform.WindowCanvas().Restore(beneath);
    platform.Present();
    return closed;
}

}  // namespace

MessageBoxLayout DrawMessageBox(Canvas& canvas, std::string_view text, std::string_view title) {
    const BoxFrame frame = DrawBoxFrame(canvas, text, title);
    MessageBoxLayout layout{frame.box, ButtonAt(frame, -ButtonWidth / 2)};
    DrawButton(canvas, layout.okButton, kOk, false);
    return layout;
}

QuestionBoxLayout DrawQuestionBox(Canvas& canvas, std::string_view text, std::string_view title) {
    const BoxFrame frame = DrawBoxFrame(canvas, text, title);
    QuestionBoxLayout layout{frame.box, ButtonAt(frame, -ButtonWidth - ButtonGap / 2), ButtonAt(frame, ButtonGap / 2)};
    DrawButton(canvas, layout.yesButton, kYes, false);
    DrawButton(canvas, layout.noButton, kNo, true);
    return layout;
}

bool RunMessageBox(Platform& platform, std::string_view text, std::string_view title, bool* exposed) {
    const auto beneath = platform.WindowCanvas().Save({0, 0, ClientWidth, ClientHeight});
    const MessageBoxLayout layout = DrawMessageBox(platform.WindowCanvas(), text, title);
    const std::array<BoxButton, 1> buttons{{{layout.okButton, kOk}}};
    BoxFocus focus(platform.WindowCanvas(), buttons, 0);
    return WaitForAnswer(platform, *beneath, exposed, [&](const Event& e) { return !focus.Move(e) && Answers(e, layout); });
}

QuestionOutcome RunQuestionBox(Platform& platform, std::string_view text, std::string_view title) {
    const auto beneath = platform.WindowCanvas().Save({0, 0, ClientWidth, ClientHeight});
    const QuestionBoxLayout layout = DrawQuestionBox(platform.WindowCanvas(), text, title);
    const std::array<BoxButton, 2> buttons{{{layout.yesButton, kYes}, {layout.noButton, kNo}}};
    BoxFocus focus(platform.WindowCanvas(), buttons, kNoIndex);
    QuestionOutcome outcome;
    outcome.closed = WaitForAnswer(platform, *beneath, nullptr, [&](const Event& e) {
        if (focus.Move(e)) return false;
        const auto answer = AnswerOf(e, layout, focus);
        if (answer) outcome.answer = *answer;
        return answer.has_value();
    });
    return outcome;
}

}  // namespace kobble
