// SPDX-License-Identifier: GPL-3.0-or-later
// The congratulations screen on which a new high score's name is typed, and the typed name's echo.
#include "scores/ScoreTable.h"
#include "ui/GameScreens.h"
#include "ui/Screen.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

// Every figure and title on this screen goes through here, so they share centring and a black
// background; the left-aligned prompt and typed name, and the wrapped congratulations, call
// DrawText themselves.
void Centred(Canvas& canvas, const std::string& text, Rect area, const FontSpec& font, Rgb colour) {
    canvas.DrawText(text, area, font, colour, TextAlign::Center, TextColour::Black);
}

// Score, combo, Singles and rating come from the overall totals in stats, not from s.score as in
// Practice Mode; the rating is looked up from the same overallScore that is printed.
void DrawLevelFigures(Canvas& canvas, const GameState& s) {
    Centred(canvas,
            "Your Score: " + std::to_string(s.stats.overallScore) + "   Highest Level: " + std::to_string(s.level),
            EntryFirstFigure, DisplayFont30, TextColour::Cyan);
    Centred(canvas,
            "Biggest Combo: " + std::to_string(s.stats.overallBiggestCombo) +
                "   Number of Singles: " + std::to_string(s.stats.overallSingles),
            EntrySecondFigure, DisplayFont30, TextColour::Cyan);
    Centred(canvas, "Overall Rating: " + std::string(ratingTitle(RatingLadder::Level, s.stats.overallScore)),
            EntryRating, DisplayFont36, TextColour::Orange);
}

void DrawPracticeFigures(Canvas& canvas, const GameState& s) {
    Centred(canvas, "Your Score: " + std::to_string(s.score), EntryFirstFigure, DisplayFont36, TextColour::Cyan);
    // This only announces the bonus: s.score is printed and rated as it stands, so a score of 1200
    // with no Singles shows as 1200. With one or more Singles the row between score and rating
    // stays empty.
    if (s.singlesCount == 0)
        Centred(canvas, "No Singles - Double Score Bonus!", EntryNoSinglesLine, DisplayFont36, TextColour::Cyan);
    Centred(canvas, "Practice Mode Rating: " + std::string(ratingTitle(RatingLadder::Practice, s.score)),
            EntryRating, DisplayFont36, TextColour::Orange);
}

}  // namespace

void DrawHighScoreEntryScreen(Canvas& canvas, const GameState& state, ScoreTableKind table,
                              const std::string& typedText) {
    // The table argument alone picks wording and figures, whatever the state holds; any kind other
    // than Level is drawn as Practice.
    const bool level = table == ScoreTableKind::Level;
    const std::string mode = level ? "Level Mode" : "Practice Mode";
    EraseCanvas(canvas);
    Centred(canvas, mode + " Top Scores", EntryTitle, DisplayFont48, TextColour::Red);
    canvas.DrawText("Congratulations!\nYou've made the " + mode + " High Score list!!", EntryCongratulations,
                    DisplayFont36, TextColour::Green, TextAlign::WrapCenter, TextColour::Black);
    if (level) {
        DrawLevelFigures(canvas, state);
    } else {
        DrawPracticeFigures(canvas, state);
    }
    // The prompt's area ends at x = 250, where TypedTextArea begins, so the fill in DrawTypedText
    // leaves the prompt standing when the name is redrawn.
    canvas.DrawText("Enter your name: ", EntryNamePrompt, DisplayFont36, TextColour::White, TextAlign::Left,
                    TextColour::Black);
    DrawTypedText(canvas, typedText);
}

void DrawTypedText(Canvas& canvas, const std::string& typedText) {
    // The whole rectangle is blackened first, so a shortened text leaves nothing behind.
    canvas.FillRect(TypedTextArea, TextColour::Black);
    canvas.DrawText(typedText, TypedTextArea, DisplayFont36, TextColour::TextBlue, TextAlign::Left, TextColour::Black);
}

// Pass the text now on screen, not its replacement. Font, area and alignment must match
// DrawTypedText, or the black letters would miss the blue ones.
void EraseTypedText(Canvas& canvas, const std::string& typedText) {
    canvas.DrawText(typedText, TypedTextArea, DisplayFont36, TextColour::Black, TextAlign::Left, TextColour::Black);
}

}  // namespace kobble
