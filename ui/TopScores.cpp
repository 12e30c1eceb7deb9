// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the Top Scores screen: title, both tables with their ratings, the buttons and the blink.
#include "ui/TopScores.h"

#include <string>

#include "ui/GameScreens.h"
#include "ui/Layout.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

constexpr FontSpec kRowFont{24, 8, 550, false};
constexpr Piece kTitlePiece = Piece::Of(Colour::Orange);  // orange, as the lettering
constexpr int kFirstListedPlace = 2;  // place 1 is the first row of its own

// Everything that differs between the two tables, so that the same functions draw both. `row`
// gives the area of places 2 and up; place 1 has its own area in `bestEntry`.
struct TableColumn {
    RatingLadder ladder;
    const char* heading;
    Rgb headingColour;
    Rect headingArea;
    Rect bestEntry;
    Rect (*row)(int place);
};
constexpr TableColumn kLevelColumn{RatingLadder::Level, "Level Mode", TextColour::Red, LevelScoresHeading,
                                   LevelBestEntry, LevelScoresRow};
constexpr TableColumn kPracticeColumn{RatingLadder::Practice, "Practice Mode", TextColour::PureBlue,
                                      PracticeScoresHeading, PracticeBestEntry, PracticeScoresRow};

struct ButtonCaption {
    const char* text;
    Rgb colour;
};
// Top to bottom, in their normal colours.
constexpr std::array<ButtonCaption, TopScoresButtonCount> kButtons = {{
    {"Send in\nScores", TextColour::Red},
    {"Online\nScores", TextColour::LightBlue},
    {"Reset\nScores", TextColour::Yellow},
    {"Main\nMenu", TextColour::Green},
}};

// Colours go by bands of places: 2 and 3 orange, 4 and 5 green, 6 and 7 magenta, the rest yellow.
Rgb RowColour(int place) {
    if (place <= 3) return TextColour::Orange;
    if (place <= 5) return TextColour::Green;
    if (place <= 7) return TextColour::Magenta;
    return TextColour::Yellow;
}

// Gives "#3: 1200" for place 3 with a score of 1200. There is no space at the end, so callers add
// one unless the text they append brings its own.
std::string ScoreLead(int place, const ScoreEntry& entry) {
    return "#" + std::to_string(place) + ": " + std::to_string(entry.score);
}

// Places 2..10: the score, then the name and the rating in parentheses, unless the place is empty.
std::string RowText(int place, const ScoreEntry& entry, RatingLadder ladder) {
    // A score of 0 alone marks a place as empty; the name is not looked at.
    if (entry.score == 0) return ScoreLead(place, entry) + " ";
    // substr(1) drops that space so that it doesn't land inside the parenthesis. It throws on an
    // empty title, so a nonzero score must have one.
    const std::string_view title = ratingTitle(ladder, entry.score);  // it starts with a space
    return ScoreLead(place, entry) + " " + entry.name + " (" + std::string(title.substr(1)) + ")";
}

// The rating form adds no space before the title because the title begins with one. With a score
// of 0 it gives "#1: 0 " and looks up no rating.
std::string BestEntryText(const ScoreEntry& entry, RatingLadder ladder, BestEntryForm form) {
    if (form == BestEntryForm::Name) return ScoreLead(1, entry) + " " + entry.name;
    return ScoreLead(1, entry) + (entry.score == 0 ? std::string(" ") : std::string(ratingTitle(ladder, entry.score)));
}

// On black, so that drawing a text in black takes it away whole.
void DrawBestEntry(Canvas& canvas, const TableColumn& column, const ScoreTable& table, BestEntryForm form, Rgb colour) {
    canvas.DrawText(BestEntryText(table.entries.front(), column.ladder, form), column.bestEntry, DisplayFont30, colour,
                    TextAlign::Left, TextColour::Black);
}

void DrawColumn(Canvas& canvas, const TableColumn& column, const ScoreTable& table, BestEntryForm form) {
    canvas.DrawText(column.heading, column.headingArea, DisplayFont36, column.headingColour, TextAlign::Left);
    DrawBestEntry(canvas, column, table, form, TextColour::White);
    for (int place = kFirstListedPlace; place <= static_cast<int>(kScorePlaces); ++place) {
        // Places count from 1 and entries from 0, so place 2 reads entries[1].
        canvas.DrawText(RowText(place, table.entries[static_cast<std::size_t>(place - 1)], column.ladder),
                        column.row(place), kRowFont, RowColour(place), TextAlign::Left);
    }
}

// `shown` must be the form now on the screen, since it decides which text is blackened. The new
// form isn't stored here; the caller has to keep track of it.
void SwitchBestEntry(Canvas& canvas, const TableColumn& column, const ScoreTable& table, BestEntryForm shown) {
    if (!HasBestScore(table)) return;
    const BestEntryForm next = shown == BestEntryForm::Rating ? BestEntryForm::Name : BestEntryForm::Rating;
    // Both forms use the same area, so the old one must go first; blackening it afterwards would
    // damage the new text.
    DrawBestEntry(canvas, column, table, shown, TextColour::Black);
    DrawBestEntry(canvas, column, table, next, TextColour::White);
}

}  // namespace

void DrawTopScoresTitle(Canvas& canvas) {
    canvas.DrawText("T  p  Sc  res", TopScoresTitle, DisplayFont48, TextColour::Orange, TextAlign::Center);
}

// Draws a single step of both pieces; the caller runs through the steps and sets their pace.
void DrawTopScoresTitlePieces(Canvas& canvas, int step, PieceStyle style) {
    for (const Point at : TopScoresTitlePieces)
        DrawSpinFrameAt(canvas, at, kTitlePiece, step, SpinDirection::Grow, style);
}

void DrawTopScoresTables(Canvas& canvas, const TopScoresView& view) {
    DrawColumn(canvas, kLevelColumn, view.tables.levelScores, view.bestEntryForm);
    DrawColumn(canvas, kPracticeColumn, view.tables.practiceScores, view.bestEntryForm);
    if (view.buttons) drawTopScoresButtons(canvas, *view.buttons);
}

// Can be called alone when the look changes, as each caption is drawn on black over the previous
// one.
void drawTopScoresButtons(Canvas& canvas, const TopScoresButtonsLook& look) {
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        // ScoresButton::None is 0, so index 0 is SendScores and index 3 is MainMenu. The enum,
        // kButtons and TopScoresButtonCaptions must keep the same order.
        const auto button = static_cast<ScoresButton>(i + 1);
        Rgb colour = look.hover == button ? TextColour::White : kButtons[i].colour;
        // Tested after the hover so that grey wins over white.
        if (button == ScoresButton::SendScores && look.scoresSent) colour = TextColour::Grey;
        canvas.DrawText(kButtons[i].text, TopScoresButtonCaptions[i], DisplayFont30, colour, TextAlign::Center,
                        TextColour::Black);
    }
}

// Both tables get the same `shown`, which keeps their blinking in step.
void DrawBestEntriesSwitch(Canvas& canvas, const ScoreTables& tables, BestEntryForm shown) {
    SwitchBestEntry(canvas, kLevelColumn, tables.levelScores, shown);
    SwitchBestEntry(canvas, kPracticeColumn, tables.practiceScores, shown);
}

bool HasBestScore(const ScoreTable& table) { return table.entries.front().score != 0; }

}  // namespace kobble
