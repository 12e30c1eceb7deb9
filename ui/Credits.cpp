// SPDX-License-Identifier: GPL-3.0-or-later
// The credits' cards and their drawing: the texts in either presentation and the o's grown as pieces.
#include "ui/Credits.h"

#include <array>

#include "ui/GameScreens.h"
#include "ui/Layout.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

namespace C = TextColour;

// Holds the credit cards as a table, draws their texts and grows pieces in place of the letter o.
// In the animated form each such o is written as two blanks; CreditCardPieces measures the same
// text in the same font to find where those blanks fall. The caller then draws the growth step by
// step and at the end blackens the squares. Texts are taken away by drawing them again in black,
// which needs the same card and form as before.
constexpr int kLowerCaseSteps = 20;  // a piece of the size of a lower-case letter
// How far below its line's top a piece's frame lies: a capital stands higher than a lower-case o.
constexpr int kLowerCaseDrop = 13;
constexpr int kCapitalDrop = 9;

// The pieces spinning over a card's title; a selected piece spins white with its colour's shape.
constexpr Piece kOrangePiece = Piece::Of(Colour::Orange);
constexpr Piece kBluePiece = Piece::Of(Colour::Blue);
constexpr Piece kPurplePiece = Piece::Of(Colour::Purple);
constexpr Piece kGreenPiece = Piece::Of(Colour::Green);
constexpr Piece kWhiteOrange = kOrangePiece.Selected();
constexpr Piece kWhiteBlue = kBluePiece.Selected();

// The people who make the game, then the free software and the typefaces it is built on; the last
// card is the player's.
constexpr std::array<CreditCard, 14> kCards = {{
    {"Original Concept and Game Design", "  riginal C  ncept and Game Design", C::Orange, C::DeepOrange, kOrangePiece, 43, 12,
     1500, 1500, "Wobblewing Games", false},
    {"Programming by", "Pr  gramming by", C::Magenta, C::Purple, kPurplePiece, 20, 12, 1500, 1500, "The Kobble developers", false},
    {"Producer", "Pr  ducer", C::Green, C::Green, kGreenPiece, 20, 12, 1500, 1500, "Wobblewing Games", false},
    {"Sound Effects Pack #1", "S  und Effects Pack #1", C::White, C::White, kWhiteOrange, 20, 12, 2500, 2500,
     "The Kobble developers", true},
    {"Special Thanks", "Special Thanks", C::LightBlue, C::LightBlue, kBluePiece, 20, 9, 1500, 2000,
     "SDL\nSam Lantinga\nand the SDL developers", false},
    {"Special Thanks", "Special Thanks", C::Red, C::Red, kOrangePiece, 20, 12, 1500, 2000,
     "FreeType\nDavid Turner, Robert Wilhelm\nand Werner Lemberg", false},
    {"Special Thanks", "Special Thanks", C::Yellow, C::Yellow, kWhiteBlue, 20, 10, 1500, 2000,
     "SDL_ttf and HarfBuzz\nand their developers", false},
    {"Special Thanks", "Special Thanks", {100, 255, 100}, {100, 255, 100}, kGreenPiece, 20, 10, 1500, 2000,
     "zlib\nJean-loup Gailly\nand Mark Adler", false},
    {"Special Thanks", "Special Thanks", C::White, C::White, kWhiteBlue, 20, 10, 1500, 2000,
     "libpng\nand its authors", false},
    {"Special Thanks", "Special Thanks", {0, 128, 255}, {0, 128, 255}, kBluePiece, 20, 7, 1500, 2000,
     "The Comfortaa typeface\nJohan Aakerlund", false},
    {"Special Thanks", "Special Thanks", C::DeepOrange, C::DeepOrange, kOrangePiece, 20, 10, 1500, 2000,
     "The Dancing Script typeface\nPablo Impallari\nand Igino Marini", false},
    {"Special Thanks", "Special Thanks", {91, 173, 95}, {91, 173, 95}, kWhiteOrange, 20, 10, 1500, 2000,
     "The Liberation fonts\nRed Hat, Inc.", false},
    {"Special Thanks", "Special Thanks", C::Cyan, C::Cyan, kBluePiece, 20, 12, 1500, 2000,
     "Debian and everyone\nwho makes free software", false},
    {"Saved the best for last", "Saved the Best f  r Last", C::Magenta, C::Magenta, kWhiteBlue, 20, 12, 1500, 2000,
     "You, for playing\n\n", false},
}};

// PieceOver and AddNamePieces measure with DisplayFont48, so the animated form must keep that font
// or the pieces miss their gaps.
const FontSpec& TextFont(CreditsForm form) { return form == CreditsForm::Animated ? DisplayFont48 : DisplayFont36; }

// Where a piece covers the blanks that begin `before` into the line: the frame centred on the blanks.
Point PieceOver(Canvas& canvas, const std::string& line, std::size_t before, Rect area, int lineTop, int drop) {
    const int lineWidth = canvas.MeasureText(line, DisplayFont48).x;
    const int left = area.left + (area.Width() - lineWidth) / 2;
    const int blanks = canvas.MeasureText("  ", DisplayFont48).x;
    // The last term centres the frame on the blanks and is negative when they are the narrower:
    // blanks 26 wide under a 32-pixel frame move it 3 to the left.
    const int x = left + canvas.MeasureText(line.substr(0, before), DisplayFont48).x + (blanks - CellSize) / 2;
    return {x, lineTop + drop};
}

void AddTitlePieces(Canvas& canvas, const CreditCard& card, std::vector<CreditPiece>& pieces) {
    const std::string title = card.animatedTitle;
    // The search goes on after both blanks, so each pair gives one piece. The first card's title
    // has pairs at 0 and 11; a title without a pair gets no piece.
    for (std::size_t at = title.find("  "); at != std::string::npos; at = title.find("  ", at + 2)) {
        // Only a capital O begins a title; it grows to full size.
        const bool capital = at == 0;
        // With 43 growth steps on the first card, its capital takes all 43 and its lower-case o
        // stops at 20.
        pieces.push_back({PieceOver(canvas, title, at, CreditsRoleTitle, CreditsRoleTitle.top,
                                    capital ? kCapitalDrop : kLowerCaseDrop),
                          capital ? card.growSteps : std::min(card.growSteps, kLowerCaseSteps)});
    }
}

void AddNamePieces(Canvas& canvas, const CreditCard& card, std::vector<CreditPiece>& pieces) {
    const std::string names = card.names;
    // Only the height is used; it has to match the distance at which DrawText sets the lines of
    // the names.
    const int lineHeight = canvas.MeasureText("o", DisplayFont48).y;
    int lineTop = CreditsNames.top;
    std::size_t start = 0;
    // The <= lets an empty last line have its turn; the loop ends once start has passed the end of
    // the text.
    while (start <= names.size()) {
        std::size_t end = names.find('\n', start);
        // The last line has no newline after it, so it ends with the text.
        if (end == std::string::npos) end = names.size();
        const std::string line = names.substr(start, end - start);
        // Positions are measured in the text with the blanks, because that is what stands on the
        // screen.
        const std::string animated = AnimatedNames(line.c_str());
        std::size_t written = 0;  // characters of the animated line before this o
        for (char c : line) {
            if (c == 'o')
                pieces.push_back({PieceOver(canvas, animated, written, CreditsNames, lineTop, kLowerCaseDrop),
                                  std::min(card.growSteps, kLowerCaseSteps)});
            // An o takes two places in the animated line. In "The Kobble developers" the second o
            // is character 16 of the name but begins at 17 in the animated line.
            written += c == 'o' ? 2 : 1;
        }
        lineTop += lineHeight;
        start = end + 1;
    }
}

}  // namespace

// The span refers to a constant table that lasts as long as the program, so callers may keep it.
std::span<const CreditCard> CreditCards() { return kCards; }

std::string AnimatedNames(const char* names) {
    std::string text;
    // Only the lower-case o is replaced. Newlines pass through, so the lines stay the same as in
    // the names.
    for (const char* c = names; *c != '\0'; ++c) text += *c == 'o' ? std::string("  ") : std::string(1, *c);
    return text;
}

void DrawCreditsHeading(Canvas& canvas) {
    canvas.DrawText("ZORTA Kobble Staff", CreditsHeading, DisplayFont72, C::Orange, TextAlign::Center, C::Black);
}

void DrawCreditCard(Canvas& canvas, const CreditCard& card, CreditsForm form, const std::string& soundPackPage,
                    bool shown) {
    const bool animated = form == CreditsForm::Animated;
    // Black wins over either form's colour when the card is being taken away.
    const Rgb colour = !shown ? C::Black : animated ? card.animatedColour : card.stillColour;
    const FontSpec& font = TextFont(form);
    canvas.DrawText(animated ? card.animatedTitle : card.stillTitle, CreditsRoleTitle, font, colour,
                    TextAlign::Center, C::Black);
    canvas.DrawText(animated ? AnimatedNames(card.names) : std::string(card.names), CreditsNames, font, colour,
                    TextAlign::Center, C::Black);
    // The address keeps the smaller font and its o's in both forms, so no pieces are made for it.
    if (card.soundPackLine)
        canvas.DrawText(soundPackPage, CreditsExtraLine, DisplayFont36, colour, TextAlign::Center, C::Black);
}

// Uses the canvas only to measure; nothing is drawn until DrawCreditPiecesStep.
std::vector<CreditPiece> CreditCardPieces(Canvas& canvas, const CreditCard& card) {
    std::vector<CreditPiece> pieces;
    AddTitlePieces(canvas, card, pieces);
    AddNamePieces(canvas, card, pieces);
    return pieces;
}

void DrawCreditPiecesStep(Canvas& canvas, const CreditCard& card, const std::vector<CreditPiece>& pieces, int step,
                          PieceStyle style) {
    for (const CreditPiece& piece : pieces) {
        // A lower-case piece rests after step 20 at frame 24, part grown, while a capital with 43
        // steps goes on to frame 1.
        if (step <= piece.steps) DrawSpinFrameAt(canvas, piece.at, card.piece, step, SpinDirection::Grow, style);
    }
}

void EraseCreditPieces(Canvas& canvas, const std::vector<CreditPiece>& pieces) {
    // The empty piece has no spin frame, so shrinking it leaves just the black square.
    for (const CreditPiece& piece : pieces) DrawSpinFrameAt(canvas, piece.at, kEmpty, 0, SpinDirection::Shrink);
}

}  // namespace kobble
