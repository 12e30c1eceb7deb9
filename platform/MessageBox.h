// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own modal message box, drawn over the canvas: grey, near-black text, one OK button, or
// a question's Yes and No buttons.
#pragma once

#include <string_view>

#include "platform/Canvas.h"
#include "platform/Platform.h"

namespace kobble {

inline constexpr Rgb MessageBoxGrey{192, 192, 192};
inline constexpr Rgb MessageBoxText{1, 1, 1};

struct MessageBoxLayout {
    Rect box;
    Rect okButton;
};

struct QuestionBoxLayout {
    Rect box;
    Rect yesButton;
    Rect noButton;  // the default button: Enter answers No
};

// Draws the box centred on the canvas: the title line, the text word-wrapped, the OK button.
MessageBoxLayout DrawMessageBox(Canvas& canvas, std::string_view text, std::string_view title);
// The same box with Yes and No side by side in the OK button's place.
QuestionBoxLayout DrawQuestionBox(Canvas& canvas, std::string_view text, std::string_view title);

// Shows the box until OK is clicked or Enter, Space or Escape is pressed, swallowing other input as a modal
// box does, then restores what lay beneath. Returns true when the desktop closed the window meanwhile
// (the caller passes that Close on once the box is gone). An expose swallowed meanwhile is reported
// in `exposed`: what lay beneath may never have been drawn (a box during start-up takes the window's
// first expose), so the caller has the screen repainted once the box is gone.
bool RunMessageBox(Platform& platform, std::string_view text, std::string_view title, bool* exposed = nullptr);

struct QuestionOutcome {
    Answer answer = Answer::No;
    bool closed = false;  // the desktop closed the window meanwhile (the answer is then No)
};
// Shows the question until it is answered: Yes by its button or the Y key; No by its button, the N
// key or Escape; Enter and Space press the focused button, No until an arrow or Tab moves the focus
// (the first one shows it, in a cyan frame). Other input is swallowed; what lay beneath is restored.
QuestionOutcome RunQuestionBox(Platform& platform, std::string_view text, std::string_view title);

}  // namespace kobble
