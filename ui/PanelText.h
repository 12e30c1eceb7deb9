// SPDX-License-Identifier: GPL-3.0-or-later
// The score panel's texts and colours, built from the game's state alone (no drawing).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "rules/Game.h"
#include "scores/ScoreTable.h"
#include "scores/ScoresFile.h"
#include "ui/GameScreens.h"
#include "ui/TextColours.h"

namespace kobble {

// "n: points": "0: 0", "1: -100", "4: 44"; doubled: "1: -200 (2X)", "3: 40 (2X)".
std::string ComboText(int size, bool doubled);
// "k: bonus", e.g. "2: 75".
std::string ColumnBonusText(int columns);

// Versus: whether the combo line of the current seat counts the combo double.
bool VersusComboDoubled(const Game& game);

// The three lines at the bottom of the panel and their colour.
struct ScoreLines {
    std::optional<std::string> columnBonus;  // only when the combo empties columns
    std::string combo;
    std::string score;
    Rgb colour;
};
// Level and Practice show the one player's lines, Versus the seat to move's.
ScoreLines BuildScoreLines(const Game& game, GameMode mode);

struct SeatLine {
    std::string text;
    Rgb colour;
};
// The Versus seat lines of seats 1..playerCount; a seat whose colour is gone is Grey.
std::vector<SeatLine> BuildVersusSeatLines(const Game& game, const PieceCounts& pieces);

// The high-score list's title and its rows.
std::string HighScoreTitle(ScoreTableKind table);
std::string HighScoreRowText(int rank, const ScoreEntry& entry, bool levelTable);

// The goals box count, "  g / 5  ", Green at 5, Red below 3, TextBlue otherwise.
std::string GoalsCountText(int goalsMet);
Rgb GoalsCountColour(int goalsMet);

// The colours a seat's texts are drawn in: its seat-line colour, and the score lines' colour while
// it is the seat to move (seat 2's is lighter there).
Rgb SeatLineColour(Seat seat);
// No seat to move: orange.
Rgb CurrentSeatColour(std::optional<Seat> seat);

}  // namespace kobble
