// SPDX-License-Identifier: GPL-3.0-or-later
// The side panel of the game screens: score lines, high-score list, seat lines, goals box, captions.
#include "rules/Levels.h"
#include "ui/Catalogue.h"
#include "ui/GameScreens.h"
#include "ui/PanelText.h"

namespace kobble {
namespace {

// Panel areas are erased cell by cell on the board's grid, gutters included.
void ErasePanelRows(Canvas& canvas, int firstRow, int lastRow) {
    // Both ends are included: rows 9 to 11 are three rows.
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = FirstPanelColumn; column <= LastPanelColumn; ++column) EraseCell(canvas, {column, row}, true);
}

void PanelText(Canvas& canvas, const std::string& text, Rect area, Rgb colour, bool opaque = false) {
    // Without a background colour the old text shows through, so text that is not opaque needs its
    // rows erased before it is drawn again.
    canvas.DrawText(text, area, PanelFont, colour, TextAlign::Left,
                    opaque ? std::optional<Rgb>(TextColour::Black) : std::nullopt);
}

void DrawScoreLines(Canvas& canvas, const Game& game, GameMode mode) {
    const ScoreLines lines = BuildScoreLines(game, mode);
    // A missing bonus draws nothing and so removes nothing; an earlier bonus line goes away
    // through the erase in DrawScorePanel.
    if (lines.columnBonus) PanelText(canvas, *lines.columnBonus, ColumnBonusLine, lines.colour);
    PanelText(canvas, lines.combo, ComboLine, lines.colour);
    PanelText(canvas, lines.score, ScoreLine, lines.colour);
}

void DrawSeatLines(Canvas& canvas, const Game& game) {
    // The pieces are counted afresh from the board, so a seat turns grey on the first redraw after
    // its last piece has gone.
    const PieceCounts pieces = CountPieces(game.board);
    const std::vector<SeatLine> lines = BuildVersusSeatLines(game, pieces);
    auto line = lines.begin();
    // The seats are derived from the number of lines: three lines stand for seats 1 to 3. The
    // iterator moves in step with them, which relies on BuildVersusSeatLines starting at seat 1
    // and leaving no gaps.
    for (Seat seat : SeatsUpTo(static_cast<int>(lines.size()))) {
        PanelText(canvas, line->text, SeatLineArea(seat), line->colour, true);
        ++line;
    }
}

}  // namespace

void DrawScorePanel(Canvas& canvas, const Game& game, GameMode mode) {
    if (mode == GameMode::Versus) {
        // Only Versus clears the upper rows, because its seat lines are redrawn right after. In
        // the other modes they are left alone, so DrawHighScoreList can call this function after
        // drawing its list.
        ErasePanelRows(canvas, 3, 8);
        ErasePanelRows(canvas, 9, 11);
        DrawSeatLines(canvas, game);
    } else {
        ErasePanelRows(canvas, 9, 11);
    }
    // This has to follow the erase of rows 9 to 11, since the score lines are transparent and
    // would otherwise pile up on the old ones.
    DrawScoreLines(canvas, game, mode);
}

void DrawTakeBackMark(Canvas& canvas) {
    canvas.DrawText("(undo used)", TakeBackMarkArea, PanelFont, TextColour::Red, TextAlign::Right, std::nullopt);
}

void DrawHighScoreList(Canvas& canvas, const Game& game, const ScoreTable& table, ScoreTableKind kind) {
    const bool level = kind == ScoreTableKind::Level;
    PanelText(canvas, HighScoreTitle(kind), HighScoreTitleLine, TextColour::Orange);
    // Ranks count from 1 and entries from 0, so rank 1 reads entries[0].
    for (int rank = 1; rank <= static_cast<int>(kScorePlaces); ++rank) {
        PanelText(canvas, HighScoreRowText(rank, table.entries[rank - 1], level), HighScoreRowLine(rank),
                  TextColour::Orange);
    }
    // Level is passed for the Practice list too: the score panel treats every mode but Versus
    // alike, so the result is the same.
    DrawScorePanel(canvas, game, GameMode::Level);
}

void DrawVersusNames(Canvas& canvas, const Game& game) {
    // Stops at row 6 and leaves the score lines below untouched, unlike DrawScorePanel.
    ErasePanelRows(canvas, 3, 6);
    DrawSeatLines(canvas, game);
}

void DrawGoalsBox(Canvas& canvas, const GameState& state, bool checkButtonLit) {
    // The box picture comes first, because it would cover the count and the lit Check button.
    canvas.StretchBitmap(Pictures::GoalsBox, GoalsBoxArea, {0, 0, GoalsBoxArea.Width(), GoalsBoxArea.Height()});
    const int met = GoalsMet(state);
    canvas.DrawText(GoalsCountText(met), GoalsCountLine, DisplayFont36, GoalsCountColour(met), TextAlign::Center,
                    TextColour::Black);
    // The box's own Check button is the unlit one; keep it lit while the pointer is on it.
    if (checkButtonLit) DrawCheckButton(canvas, true);
}

// Draws the button alone, so a change of hover does not need the whole goals box again.
void DrawCheckButton(Canvas& canvas, bool lit) {
    canvas.StretchBitmap(lit ? Pictures::CheckButtonLit : Pictures::CheckButton, CheckButtonArt,
                         {0, 0, CheckButtonArt.Width(), CheckButtonArt.Height()});
}

void DrawLevelCaption(Canvas& canvas, int level) {
    int i = 0;
    // The tiles stand side by side, one CellSize apart, the first at LevelTilesAt itself.
    for (PictureId id : Pictures::LevelTiles) canvas.DrawIcon(id, LevelTilesAt.x + CellSize * i++, LevelTilesAt.y);
    canvas.DrawText(std::to_string(level), LevelNumberArea, DisplayFont36, TextColour::White, TextAlign::Left,
                    TextColour::Black);
}

void DrawModeCaption(Canvas& canvas, GameMode mode) {
    // Modes that do not score by seats get no caption from here.
    if (!ScoresBySeats(mode)) return;
    const bool versus = mode == GameMode::Versus;
    // Versus is the one mode told apart; any other mode that passed the test above is captioned
    // "Kobble Email".
    canvas.DrawText(versus ? "Versus Mode" : "Kobble Email", ModeCaptionArea, DisplayFont48,
                    versus ? TextColour::Green : TextColour::Orange, TextAlign::Center, TextColour::Black);
}

}  // namespace kobble
