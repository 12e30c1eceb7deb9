// SPDX-License-Identifier: GPL-3.0-or-later
// Layout and modal loop of the game's message box and question box.
#include "platform/MessageBox.h"

#include <algorithm>
#include <optional>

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

bool Answers(const Event& e, const MessageBoxLayout& layout) {
    if (e.kind == Event::Kind::LeftUp) return layout.okButton.Contains(e.point);
    return IsEnter(e) || IsKey(e, Key::Escape);
}

// The question's answer to one event, if it answers it.
std::optional<Answer> AnswerOf(const Event& e, const QuestionBoxLayout& layout) {
    if (e.kind == Event::Kind::LeftUp) {
        if (layout.yesButton.Contains(e.point)) return Answer::Yes;
        if (layout.noButton.Contains(e.point)) return Answer::No;
        return std::nullopt;
    }
    if (IsLetter(e, 'Y')) return Answer::Yes;
    if (IsLetter(e, 'N') || IsEnter(e) || IsKey(e, Key::Escape)) return Answer::No;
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
    platform.Screen().Restore(beneath);
    platform.Present();
    return closed;
}

}  // namespace

MessageBoxLayout DrawMessageBox(Canvas& canvas, std::string_view text, std::string_view title) {
    const BoxFrame frame = DrawBoxFrame(canvas, text, title);
    MessageBoxLayout layout{frame.box, ButtonAt(frame, -ButtonWidth / 2)};
    DrawButton(canvas, layout.okButton, "OK", false);
    return layout;
}

QuestionBoxLayout DrawQuestionBox(Canvas& canvas, std::string_view text, std::string_view title) {
    const BoxFrame frame = DrawBoxFrame(canvas, text, title);
    QuestionBoxLayout layout{frame.box, ButtonAt(frame, -ButtonWidth - ButtonGap / 2), ButtonAt(frame, ButtonGap / 2)};
    DrawButton(canvas, layout.yesButton, "Yes", false);
    DrawButton(canvas, layout.noButton, "No", true);
    return layout;
}

bool RunMessageBox(Platform& platform, std::string_view text, std::string_view title, bool* exposed) {
    const auto beneath = platform.Screen().Save({0, 0, ClientWidth, ClientHeight});
    const MessageBoxLayout layout = DrawMessageBox(platform.Screen(), text, title);
    return WaitForAnswer(platform, *beneath, exposed, [&](const Event& e) { return Answers(e, layout); });
}

QuestionOutcome RunQuestionBox(Platform& platform, std::string_view text, std::string_view title) {
    const auto beneath = platform.Screen().Save({0, 0, ClientWidth, ClientHeight});
    const QuestionBoxLayout layout = DrawQuestionBox(platform.Screen(), text, title);
    QuestionOutcome outcome;
    outcome.closed = WaitForAnswer(platform, *beneath, nullptr, [&](const Event& e) {
        const auto answer = AnswerOf(e, layout);
        if (answer) outcome.answer = *answer;
        return answer.has_value();
    });
    return outcome;
}

}  // namespace kobble
