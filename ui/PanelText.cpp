// SPDX-License-Identifier: GPL-3.0-or-later
// The score panel's texts: combo, column bonus, score, seat and high-score lines.
#include "ui/PanelText.h"

#include <array>

#include "rules/Scoring.h"

namespace kobble {
namespace {

// Turns the game's state into the panel's strings and colours. BuildScoreLines and
// BuildVersusSeatLines put the lines together from the smaller functions for points, doubling and
// colours. In Versus, a computer in the current seat changes both the labels and the colour that
// decides doubling. A missing current seat is a normal case: it counts as no computer, uses the
// state's own score, doubles nothing and gets orange.
bool SeatIsComputer(const Game& game, std::optional<Seat> seat) {
    return seat && game.seats[*seat].kind.IsComputer();
}

int CurrentSeatScore(const Game& game) {
    const std::optional<Seat> seat = game.state.currentSeat;
    return seat ? game.seats[*seat].score : game.state.score;
}

// An empty colour equals no seat's colour, so without a colour to judge the answer is false.
bool IsCurrentSeatColour(const GameState& s, std::optional<Colour> colour) {
    return s.currentSeat && colour == SeatColour(*s.currentSeat);
}

}  // namespace

std::string ComboText(int size, bool doubled) {
    // An empty combo is answered here, before MovePoints is asked, and drops the "(2X)" even when
    // doubled is set.
    if (size <= 0) return "0: 0";
    const int points = SeatPoints(MovePoints(size), doubled);
    return std::to_string(size) + ": " + std::to_string(points) + (doubled ? " (2X)" : "");
}

std::string ColumnBonusText(int columns) {
    return std::to_string(columns) + ": " + std::to_string(ColumnBonus(columns));
}

bool VersusComboDoubled(const Game& game) {
    const GameState& s = game.state;
    // A computer's line is about the last combo, so the colour recorded for that combo is judged.
    // The same colour serves when the board is empty, as there is no piece left to find. Otherwise
    // the selected piece decides: the combo counts double when its colour is the current seat's
    // own.
    const std::optional<Colour> judged = SeatIsComputer(game, s.currentSeat) || IsBoardEmpty(game.board)
                                             ? s.lastComboColor
                                             : FindSelectedPiece(game.board).ColourIfAny();
    return IsCurrentSeatColour(s, judged);
}

ScoreLines BuildScoreLines(const Game& game, GameMode mode) {
    const GameState& s = game.state;
    ScoreLines lines;
    // With no emptied columns the optional stays unset, which tells DrawScoreLines to leave the
    // line out.
    if (s.selectedComboColumns > 0) lines.columnBonus = " Column Bonus: " + ColumnBonusText(s.selectedComboColumns);
    if (mode == GameMode::Versus) {
        const bool computer = SeatIsComputer(game, s.currentSeat);
        lines.combo = (computer ? " Last Combo: " : " Current Combo: ") +
                      ComboText(s.selectedComboSize, VersusComboDoubled(game));
        lines.score = (computer ? " Last Player Score: " : " Current Player Score: ") +
                      std::to_string(CurrentSeatScore(game));
        lines.colour = CurrentSeatColour(s.currentSeat);
    } else {
        // Doubling belongs to Versus seats, so the other modes pass false.
        lines.combo = " Current Combo: " + ComboText(s.selectedComboSize, false);
        lines.score = " Your Score: " + std::to_string(s.score);
        lines.colour = TextColour::Orange;
    }
    return lines;
}

std::vector<SeatLine> BuildVersusSeatLines(const Game& game, const PieceCounts& pieces) {
    std::vector<SeatLine> lines;
    // Lines are added in seat order and none is skipped, since DrawSeatLines matches them to seats
    // by position.
    for (Seat seat : game.seats.InPlay()) {
        const PlayerSlot& slot = game.seats[seat];
        // Nothing is put between name and score, so any separator has to be part of slot.name. A
        // seat with no pieces of its colour left keeps its line and turns grey.
        lines.push_back({slot.name + std::to_string(slot.score),
                         PiecesOf(pieces, SeatColour(seat)) == 0 ? TextColour::Grey : SeatLineColour(seat)});
    }
    return lines;
}

std::string HighScoreTitle(ScoreTableKind table) {
    return table == ScoreTableKind::Level ? " Level Mode High Scores:  :)" : " Practice Mode High Scores  :)";
}

std::string HighScoreRowText(int rank, const ScoreEntry& entry, bool levelTable) {
    // The extra blank gives one-digit ranks the same number of characters as two-digit ones: "
    // #9" and " #10" are both four long.
    std::string text = (rank < 10 ? "  #" : " #") + std::to_string(rank) + ": " + std::to_string(entry.score);
    // The name "NONE" marks a row without a player, which ends after the score: rank 3 with 500
    // points gives "  #3: 500 ".
    if (entry.name == "NONE") return text + " ";
    text += " - " + entry.name;
    if (levelTable) text += ", Level " + std::to_string(entry.level);
    return text;
}

std::string GoalsCountText(int goalsMet) { return "  " + std::to_string(goalsMet) + " / 5  "; }

Rgb GoalsCountColour(int goalsMet) {
    // Five is tested first, so what reaches the last colour below is a count of 3 or 4.
    if (goalsMet == 5) return TextColour::Green;
    return goalsMet < 3 ? TextColour::Red : TextColour::TextBlue;
}

Rgb SeatLineColour(Seat seat) {
    static constexpr SeatArray<Rgb> kColours{{TextColour::Orange, TextColour::TextBlue, TextColour::Magenta, TextColour::Green}};
    return kColours[seat];
}

Rgb CurrentSeatColour(std::optional<Seat> seat) {
    if (!seat) return TextColour::Orange;
    return seat == kSeat2 ? TextColour::LightBlue : SeatLineColour(*seat);
}

}  // namespace kobble
