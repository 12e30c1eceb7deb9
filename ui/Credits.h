// SPDX-License-Identifier: GPL-3.0-or-later
// The credits' cards: what each says and how it is shown, the heading over them, and the pieces that
// stand for the letter o in the animated presentation.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "rules/Piece.h"
#include "ui/PieceStyle.h"

namespace kobble {

enum class CreditsForm { Still, Animated };

struct CreditCard {
    const char* stillTitle;
    const char* animatedTitle;  // "  " where a piece stands for an o
    Rgb stillColour;
    Rgb animatedColour;
    Piece piece;  // spins over the title: its colour, or white when selected
    int growSteps;    // the longest growth on the card
    int growPauseMs;
    int stillHoldMs;
    int animatedHoldMs;
    const char* names;     // one to three lines; every o becomes a piece in the animated presentation
    bool soundPackLine;    // the sound pack's address below the names
};

std::span<const CreditCard> CreditCards();

// A piece standing for an o: where its 32 x 32 frame lies and how many grow steps it takes.
struct CreditPiece {
    Point at;
    int steps = 0;
};

// The names as the animated presentation writes them: each o two blanks.
std::string AnimatedNames(const char* names);

void DrawCreditsHeading(Canvas& canvas);
// The card's role title, names and (card 4) the sound pack's address in the form's fonts and colour,
// or (shown false) again in black, which takes them away while the heading stays.
void DrawCreditCard(Canvas& canvas, const CreditCard& card, CreditsForm form, const std::string& soundPackPage,
                    bool shown);
// The pieces of the card's animated texts, placed in the gaps the blanks leave as the face sets them.
std::vector<CreditPiece> CreditCardPieces(Canvas& canvas, const CreditCard& card);
// Step 1.. of the pieces' growth; a piece that has taken its steps stays as it is.
void DrawCreditPiecesStep(Canvas& canvas, const CreditCard& card, const std::vector<CreditPiece>& pieces, int step,
                          PieceStyle style);
// Each piece's square blackened.
void EraseCreditPieces(Canvas& canvas, const std::vector<CreditPiece>& pieces);

}  // namespace kobble
