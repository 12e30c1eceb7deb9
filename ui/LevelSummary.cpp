// SPDX-License-Identifier: GPL-3.0-or-later
// The Level Summary: the five goals with this level's and the whole game's figures, and the verdict.
#include <array>

#include "rules/Levels.h"
#include "ui/Catalogue.h"
#include "ui/GameScreens.h"
#include "ui/Screen.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

constexpr FontSpec kRowFont{24, 8, 550, false};
// The display face draws "<" and ">" as arrows that seem glued to the numbers; the goal's sign is
// drawn in the panel's face, bold so that its strokes match the marker's bar beneath it (the two
// read as at least and at most, even at scale 1).
constexpr FontSpec kSignFont{24, 0, 700, true};

struct GoalRow {
    const char* category;
    const char* relation;  // shown before the goal
    int goal;
    int current;
    int overall;
    bool met;
    bool overallMayBeRecord;  // the overall figure is white when this level set it
};

std::array<GoalRow, 5> GoalRows(const GameState& state) {
    const LevelGoals& g = state.goals;
    const LevelStatistics& s = state.stats;
    const std::array<bool, 5> met = GoalResults(state);
    return {{
        {"Largest Combo", ">  ", g.biggestCombo, s.levelBiggestCombo, s.overallBiggestCombo, met[0], true},
        {"Number of Singles", "<  ", g.singlesAllowed, s.levelSingles, s.overallSingles, met[1], false},
        {"Big Column Bonus", ">  ", g.bigColumnBonus, s.levelBiggestColumnBonus, s.overallBiggestColumnBonus, met[2],
         true},
        {"Total Combos", "<  ", g.combosAllowed, s.levelCombos, s.overallCombos, met[3], false},
        {"Score", ">  ", g.scoreGoal, s.levelScore, s.overallScore, met[4], false},
    }};
}

void Text(Canvas& canvas, const std::string& text, Rect area, const FontSpec& font, Rgb colour, TextAlign align) {
    canvas.DrawText(text, area, font, colour, align, TextColour::Black);
}

// The sign and its two blanks in the panel's face, then the number in the row's face. Transparent,
// so that the marker beside it stays whole.
void DrawGoal(Canvas& canvas, const GoalRow& row, Rect area) {
    canvas.DrawText(row.relation, area, kSignFont, TextColour::TextBlue, TextAlign::Left);
    const Rect number{area.left + canvas.MeasureText(row.relation, kSignFont).x, area.top, area.right, area.bottom};
    canvas.DrawText(std::to_string(row.goal), number, kRowFont, TextColour::TextBlue, TextAlign::Left);
}

void DrawHeadings(Canvas& canvas) {
    Text(canvas, "Level Summary", SummaryTitle, DisplayFont48, TextColour::TextBlue, TextAlign::Center);
    Text(canvas, "Category", CategoryHeading, DisplayFont36, TextColour::White, TextAlign::Left);
    Text(canvas, "Goal", GoalHeading, DisplayFont36, TextColour::White, TextAlign::Center);
    Text(canvas, "Current", CurrentHeading, DisplayFont36, TextColour::White, TextAlign::Center);
    Text(canvas, "Overall", OverallHeading, DisplayFont36, TextColour::White, TextAlign::Center);
}

void DrawRows(Canvas& canvas, const GameState& state) {
    int i = 0;
    for (const GoalRow& row : GoalRows(state)) {
        const SummaryRowPlaces places = SummaryRow(i++);
        Text(canvas, row.category, places.category, kRowFont, TextColour::White, TextAlign::Left);
        canvas.DrawIcon(Pictures::DashIcon, places.marker.x, places.marker.y);
        DrawGoal(canvas, row, places.goal);
        Text(canvas, std::to_string(row.current), places.current, kRowFont,
             row.met ? TextColour::TextBlue : TextColour::Red, TextAlign::Center);
        const bool record = row.overallMayBeRecord && row.overall == row.current;
        Text(canvas, std::to_string(row.overall), places.overall, kRowFont,
             record ? TextColour::White : TextColour::TextBlue, TextAlign::Center);
    }
}

}  // namespace

void DrawReturnToGame(Canvas& canvas, bool lit) {
    Text(canvas, "Return to Game", VerdictLine, DisplayFont36, lit ? TextColour::White : TextColour::Orange,
         TextAlign::Center);
}

void DrawLevelSummary(Canvas& canvas, const GameState& state, Verdict verdict, const std::string& message,
                      bool returnLit) {
    EraseCanvas(canvas);
    DrawHeadings(canvas);
    DrawRows(canvas, state);
    if (verdict == Verdict::FromGame) {
        DrawReturnToGame(canvas, returnLit);
    } else if (verdict == Verdict::Qualified) {
        Text(canvas, message, VerdictLine, DisplayFont36, TextColour::Green, TextAlign::Center);
    } else {
        Text(canvas, message, VerdictLine, DisplayFont30, TextColour::Red, TextAlign::Center);
    }
}

}  // namespace kobble
