// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the Email Challenge's set-up screen, name entry, panel, Confirm Move box and chat box.
#include "ui/EmailScreens.h"

#include "platform/MessageBox.h"
#include "ui/Catalogue.h"
#include "ui/Layout.h"
#include "ui/PanelText.h"
#include "ui/Screen.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

// Draws the screens and boxes of a game played by email from the values it is given, and keeps no
// state between calls. The set-up screen is drawn whole once; after that its choices, its labels
// and buttons, or a single address row can be redrawn alone. Name entry works likewise, with a
// full drawing followed by redraws of the typed text. Fields whose text changes are filled with
// black first, so nothing of a longer old text remains.
constexpr Rgb kDarkGrey{64, 64, 64};
constexpr const char* kPrompt = "Type the email address now!";
// How much of the prompt each step shows: it grows a word's letters at a time, blanks with the next.
constexpr int kPromptLengths[TypingPromptSteps] = {1,  2,  3,  5,  6,  7,  9,  10, 11, 12, 13,
                                                   15, 16, 17, 18, 20, 21, 22, 24, 25, 26, 27};

void Text(Canvas& canvas, const std::string& text, Rect area, const FontSpec& font, Rgb colour, TextAlign align) {
    canvas.DrawText(text, area, font, colour, align, TextColour::Black);
}

Rgb HumanChoiceColour(const EmailSetupView& v, int humans) {
    return v.humanCount == humans ? TextColour::White : TextColour::Red;
}

Rgb ComputerChoiceColour(const EmailSetupView& v, int computers) {
    // The chosen count is tested first and so is white in any case. With 3 humans, an unchosen 1
    // is green and an unchosen 2 is dark grey.
    if (v.computerCount == computers) return TextColour::White;
    return ComputerChoiceAllowed(v.humanCount, computers) ? TextColour::Green : kDarkGrey;
}

void DrawAddressRow(Canvas& canvas, const EmailSetupView& v, int row) {
    canvas.FillRect(AddressTextArea(row), TextColour::Black);
    // Rows count from 1 on the screen and from 0 in the view.
    Text(canvas, v.rows[static_cast<std::size_t>(row - 1)], AddressTextArea(row), DisplayFont30,
         AddressRowInUse(v.humanCount, row) ? TextColour::White : kDarkGrey, TextAlign::Left);
}

// Relies on the row values following Row1 in order in the enum: row 3 is Row1 + 2.
EmailSetupHover RowHover(int row) { return static_cast<EmailSetupHover>(static_cast<int>(EmailSetupHover::Row1) + row - 1); }

void PanelLine(Canvas& canvas, const std::string& text, Rect area, Rgb colour) {
    canvas.DrawText(text, area, PanelFont, colour, TextAlign::Left);
}

// Both row numbers are included, and the gutters are cleared too.
void ErasePanelRows(Canvas& canvas, int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = FirstPanelColumn; column <= LastPanelColumn; ++column) EraseCell(canvas, {column, row}, true);
}

void Frame(Canvas& canvas, Rect r, Rgb topLeft, Rgb bottomRight) {
    canvas.FillRect({r.left, r.top, r.right, r.top + 1}, topLeft);
    canvas.FillRect({r.left, r.top, r.left + 1, r.bottom}, topLeft);
    // Drawn after the light edges, so the top right and bottom left corner pixels take the second
    // colour.
    canvas.FillRect({r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
    canvas.FillRect({r.right - 1, r.top, r.right, r.bottom}, bottomRight);
}

void DialogButton(Canvas& canvas, Rect r, const char* label) {
    Frame(canvas, r, TextColour::White, TextColour::Grey);
    canvas.DrawText(label, {r.left, r.top + 5, r.right, r.bottom}, PanelFont, MessageBoxText, TextAlign::Center);
}

}  // namespace

// The smallest choice of humans is two, so the first two rows are in use whatever the count.
bool AddressRowInUse(int humanCount, int row) { return row <= 2 || row <= humanCount; }

// Humans and computers share four seats: 3 humans leave room for one computer, 4 for none.
bool ComputerChoiceAllowed(int humanCount, int computers) { return humanCount + computers <= 4; }

void DrawEmailSetup(Canvas& canvas, const EmailSetupView& view) {
    Text(canvas, "Play Kobble Over Email", EmailSetupTitle, DisplayFont72, TextColour::Orange, TextAlign::Center);
    Text(canvas, "Number of Human Players:", HumanCountLabel, DisplayFont30, TextColour::Red, TextAlign::Right);
    Text(canvas, "Number of CPU Opponents:", ComputerCountLabel, DisplayFont30, TextColour::Green, TextAlign::Right);
    DrawEmailSetupChoices(canvas, view);
    DrawEmailSetupButtons(canvas, view);
}

// Redraws all that depends on the two counts. A new number of humans changes which computer counts
// are allowed and which address rows are in use, so these are drawn together.
void DrawEmailSetupChoices(Canvas& canvas, const EmailSetupView& view) {
    for (int i = 0; i < 3; ++i) {
        // Index 0 to 2 stands for 2 to 4 humans, and below for 0 to 2 computers.
        Text(canvas, std::to_string(2 + i), HumanChoiceArea(i), DisplayFont36, HumanChoiceColour(view, 2 + i),
             TextAlign::Center);
        Text(canvas, std::to_string(i), ComputerChoiceArea(i), DisplayFont36, ComputerChoiceColour(view, i),
             TextAlign::Center);
    }
    for (int row = 1; row <= 4; ++row) DrawAddressRow(canvas, view, row);
    DrawEmailSetupButtons(canvas, view);
}

// Enough by itself when only the hover has changed, as it leaves the counts and the addresses
// alone.
void DrawEmailSetupButtons(Canvas& canvas, const EmailSetupView& view) {
    for (int row = 1; row <= 4; ++row) {
        const bool inUse = AddressRowInUse(view.humanCount, row);
        // A row that is not in use stays dark grey even under the pointer.
        const Rgb colour = !inUse ? kDarkGrey : view.hover == RowHover(row) ? TextColour::White : TextColour::Magenta;
        canvas.FillRect(AddressLabelArea(row), TextColour::Black);
        Text(canvas, "Email Address " + std::to_string(row) + ":", AddressLabelArea(row), DisplayFont30, colour,
             TextAlign::Right);
    }
    const auto lit = [&](EmailSetupHover h) { return view.hover == h ? TextColour::White : TextColour::Orange; };
    canvas.FillRect(EmailStartButton, TextColour::Black);
    canvas.FillRect(EmailExitButton, TextColour::Black);
    Text(canvas, "Start Game", EmailStartButton, DisplayFont36, lit(EmailSetupHover::Start), TextAlign::Center);
    Text(canvas, "Exit to Main Menu", EmailExitButton, DisplayFont36, lit(EmailSetupHover::Exit), TextAlign::Center);
}

// Redraws one address row while it is being edited. The text is white without a look at the player
// count, and erase leaves the row black.
void DrawAddressRowText(Canvas& canvas, int row, const std::string& text, bool erase) {
    canvas.FillRect(AddressTextArea(row), TextColour::Black);
    if (!erase) Text(canvas, text, AddressTextArea(row), DisplayFont30, TextColour::White, TextAlign::Left);
}

std::string TypingPromptText(int step) {
    // Steps run from 1 to TypingPromptSteps; others would read outside the table. Step 4 takes 5
    // characters, which is "Type " with its blank.
    const std::string text(kPrompt, static_cast<std::size_t>(kPromptLengths[step - 1]));
    // The full prompt is 27 characters, so the last step returns 38 with the blanks.
    return step == TypingPromptSteps ? text + std::string(11, ' ') : text;
}

void DrawEmailNameEntry(Canvas& canvas, Seat seat, const std::string& address, const std::string& typedText) {
    // The whole screen starts black here; later keystrokes need only DrawEmailTypedName.
    EraseCanvas(canvas);
    Text(canvas, "Kobble Email Player Name Entry", EmailNameTitle, DisplayFont48, TextColour::Orange,
         TextAlign::Center);
    Text(canvas,
         "Please type the name you would like to use during this Kobble Email Game.\nPress the Enter Key when you "
         "have finished entering your name.",
         EmailNameInstructions, DisplayFont36, TextColour::Green, TextAlign::WrapCenter);
    Text(canvas, "Player " + std::to_string(seat.Number()) + " Email Address: \n" + address, EmailNameAddress, DisplayFont36,
         TextColour::Red, TextAlign::WrapCenter);
    Text(canvas, "Enter your name: ", EmailNamePrompt, DisplayFont36, TextColour::White, TextAlign::Left);
    DrawEmailTypedName(canvas, typedText, false);
}

void DrawEmailTypedName(Canvas& canvas, const std::string& typedText, bool erase) {
    canvas.FillRect(EmailNameTypedArea, TextColour::Black);
    if (!erase) Text(canvas, typedText, EmailNameTypedArea, DisplayFont36, TextColour::White, TextAlign::Left);
}

// Redraws the panel from the top: the rows are blackened, then come the seats' scores, then the
// lines about the shown seat. Lines that do not apply this time are simply left out, as the
// erasing has already removed them.
void DrawEmailScorePanel(Canvas& canvas, const Game& game, const SeatArray<std::string>& names, EmailPanelPhase phase,
                         std::optional<Seat> shown, bool turnOverScreen) {
    ErasePanelRows(canvas, 6, 8);
    const PieceCounts pieces = CountPieces(game.board);
    ErasePanelRows(canvas, 9, 11);
    for (Seat seat : AllSeats()) {
        const PlayerSlot& slot = game.seats[seat];
        // Seats 1 and 2 are listed in any case; the later ones need to be within the player count
        // and not absent.
        if (seat > kSeat2 && (seat.Number() > game.seats.playerCount || slot.kind.IsAbsent())) continue;
        PanelLine(canvas, names[seat] + ": " + std::to_string(slot.score), EmailSeatLineArea(seat),
                  PiecesOf(pieces, SeatColour(seat)) == 0 ? TextColour::Grey : SeatLineColour(seat));
    }
    // Without a shown seat the panel ends with the list of scores.
    if (!shown) return;
    const Seat shownSeat = *shown;
    const GameState& s = game.state;
    const Rgb colour = CurrentSeatColour(shownSeat);
    const bool playing = phase == EmailPanelPhase::Playing;
    // The two flags differ only on the turn-over screen of a human seat in play: the combo is then
    // called "Last" while the score is still called "Current".
    const bool last = !playing || turnOverScreen || game.seats[shownSeat].kind.IsComputer();
    const bool computer = !playing || game.seats[shownSeat].kind.IsComputer();
    // Zero columns means no bonus line at all.
    if (s.selectedComboColumns > 0)
        PanelLine(canvas, "Column Bonus: " + ColumnBonusText(s.selectedComboColumns), EmailColumnBonusLine, colour);
    PanelLine(canvas,
              (last ? "Last Combo: " : "Current Combo: ") +
                  ComboText(s.selectedComboSize, s.lastComboColor == SeatColour(shownSeat)),
              EmailComboLine, colour);
    PanelLine(canvas,
              (computer ? "Last Player Score: " : "Current Player Score: ") +
                  std::to_string(game.seats[shownSeat].score),
              EmailScoreLine, colour);
}

void DrawConfirmMoveBox(Canvas& canvas, ConfirmBoxState state) {
    // Any state other than Shown and Lit gets the blank picture, which covers the same place.
    const PictureId picture = state == ConfirmBoxState::Shown ? Pictures::ConfirmBox
                        : state == ConfirmBoxState::Lit ? Pictures::ConfirmBoxLit
                                                        : Pictures::ConfirmBoxBlank;
    canvas.DrawBitmap(picture, ConfirmBoxAt.x, ConfirmBoxAt.y);
}

void DrawChatDialog(Canvas& canvas, const std::string& text) {
    // Painted from the back to the front: the box, its frame and title, then the edit field and
    // the buttons on top.
    canvas.FillRect(ChatBox, MessageBoxGrey);
    Frame(canvas, ChatBox, MessageBoxText, MessageBoxText);
    canvas.DrawText("Chat Message", ChatTitleLine, FontSpec{16, 0, 700, true}, MessageBoxText, TextAlign::Left);
    // A rule one pixel high, kept one pixel inside the box's frame on both sides.
    canvas.FillRect({ChatBox.left + 1, ChatTitleLine.bottom + 2, ChatBox.right - 1, ChatTitleLine.bottom + 3},
                    TextColour::Grey);
    canvas.DrawText("Enter the message you would like to send:", ChatLabel, PanelFont, MessageBoxText,
                    TextAlign::Left);
    canvas.FillRect(ChatEditField, TextColour::White);
    Frame(canvas, ChatEditField, TextColour::Grey, TextColour::White);
    // The end of a long message stays in sight as it is typed.
    std::string shown = text + "|";
    // Characters are dropped from the front until the text fits this width. The bar added at the
    // end marks the typing place, and the size test keeps it even when nothing else fits.
    const Rect inner{ChatEditField.left + 4, ChatEditField.top + 3, ChatEditField.right - 4, ChatEditField.bottom};
    while (shown.size() > 1 && canvas.MeasureText(shown, PanelFont).x > inner.Width()) shown.erase(0, 1);
    canvas.DrawText(shown, inner, PanelFont, MessageBoxText, TextAlign::Left);
    DialogButton(canvas, ChatOkButton, "OK");
    DialogButton(canvas, ChatNoMessageButton, "Do not send a chat message");
}

}  // namespace kobble
