// SPDX-License-Identifier: GPL-3.0-or-later
// The Top Scores screen: both tables side by side with their ratings, and its four buttons. The
// same drawing serves the screen reached from the main menu and the attract mode's showing of it,
// which has no buttons.
#pragma once

#include <optional>

#include "platform/Canvas.h"
#include "scores/ScoresFile.h"
#include "ui/PieceStyle.h"

namespace kobble {

enum class ScoresButton { None, SendScores, OnlineScores, ResetScores, MainMenu };

// Which form the first row of each table shows: the best score's rating title or its name.
enum class BestEntryForm { Name = 1, Rating = 2 };

struct TopScoresButtonsLook {
    ScoresButton hover = ScoresButton::None;
    bool scoresSent = false;  // "Send in Scores" grey, hovered or not
};

struct TopScoresView {
    const ScoreTables& tables;
    BestEntryForm bestEntryForm = BestEntryForm::Rating;
    std::optional<TopScoresButtonsLook> buttons;  // none in the attract mode
};

// The title's lettering with two gaps, and step 1..TitlePieceSteps of the two pieces growing into
// them (they stop part-grown).
inline constexpr int TitlePieceSteps = 20;
void DrawTopScoresTitle(Canvas& canvas);
void DrawTopScoresTitlePieces(Canvas& canvas, int step, PieceStyle style);

// Everything below the title: the headings, the ten rows of each table and the buttons when given.
void DrawTopScoresTables(Canvas& canvas, const TopScoresView& view);

void drawTopScoresButtons(Canvas& canvas, const TopScoresButtonsLook& look);

// The blink: in each table whose best score is not 0, the first row's form `shown` is blackened and
// the other form drawn in its place.
void DrawBestEntriesSwitch(Canvas& canvas, const ScoreTables& tables, BestEntryForm shown);

// True when a table's best score is not 0, so that its first row blinks.
bool HasBestScore(const ScoreTable& table);

}  // namespace kobble
