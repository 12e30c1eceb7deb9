// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the Email Challenge's screens: the set-up screen, the typing prompt, the player name
// entry, the e-mail score panel, the Confirm Move box and the chat message box. Each draws from the
// data it is given; app/ decides and paces.
#pragma once

#include <array>
#include <string>

#include "platform/Canvas.h"
#include "rules/Game.h"
#include "ui/GameScreens.h"

namespace kobble {

inline constexpr std::size_t kEmailAddressTyped = 51;  // longest address typed on the set-up screen
inline constexpr std::size_t kEmailNameTyped = 16;     // longest name typed at a first opening
inline constexpr std::size_t kChatTyped = 79;          // longest chat message

// The set-up screen's hover memory: its two buttons and the labels of the address rows.
enum class EmailSetupHover { None, Exit, Start, Row1, Row2, Row3, Row4 };

struct EmailSetupView {
    int humanCount = 2;     // 2..4
    int computerCount = 0;  // 0..2
    std::array<std::string, 4> rows;  // the addresses as typed, rows 1..4
    EmailSetupHover hover = EmailSetupHover::None;
};

// Rows in use: 1 and 2 always, 3 with three or more humans, 4 with four.
bool AddressRowInUse(int humanCount, int row);
// A computers choice that the humans allow (4 humans: none; 3 humans: at most 1).
bool ComputerChoiceAllowed(int humanCount, int computers);

void DrawEmailSetup(Canvas& canvas, const EmailSetupView& view);
// The count choices and the address rows, after a count changed.
void DrawEmailSetupChoices(Canvas& canvas, const EmailSetupView& view);
// The two buttons and the row labels, the hovered one white.
void DrawEmailSetupButtons(Canvas& canvas, const EmailSetupView& view);
// An address row's text in white (the echo of typing), or in black to erase it.
void DrawAddressRowText(Canvas& canvas, int row, const std::string& text, bool erase);
// The typing prompt's texts: step 1..TypingPromptSteps of "Type the email address now!".
inline constexpr int TypingPromptSteps = 22;
std::string TypingPromptText(int step);

// The name entry for the seat to move, with the name typed so far.
void DrawEmailNameEntry(Canvas& canvas, Seat seat, const std::string& address, const std::string& typedText);
void DrawEmailTypedName(Canvas& canvas, const std::string& typedText, bool erase);

// The panel's three e-mail forms: the seat to move on this machine (Playing), the seat that made
// the last move (TurnOver), the seat whose recorded move is replayed (Replay).
enum class EmailPanelPhase { Playing, TurnOver, Replay };
void DrawEmailScorePanel(Canvas& canvas, const Game& game, const SeatArray<std::string>& names, EmailPanelPhase phase,
                         std::optional<Seat> shownSeat, bool turnOverScreen);

enum class ConfirmBoxState { Hidden, Shown, Lit };
void DrawConfirmMoveBox(Canvas& canvas, ConfirmBoxState state);

// The chat message box with the text in its edit field.
void DrawChatDialog(Canvas& canvas, const std::string& text);

}  // namespace kobble
