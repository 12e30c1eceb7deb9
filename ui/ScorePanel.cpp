// The side panel of the game screens: score lines, high-score list, seat lines, goals box, captions.
#include "app/App.h"
#include "rules/Levels.h"
#include "ui/GameScreens.h"
#include "ui/PanelText.h"

namespace kobble {
namespace {

constexpr int kPanelLeft = 378;
constexpr int kPanelRight = 610;
constexpr int kFirstPanelColumn = 12;
constexpr int kLastPanelColumn = 19;
constexpr Rect kColumnBonusLine{kPanelLeft, 272, kPanelRight, 292};
constexpr Rect kComboLine{kPanelLeft, 295, kPanelRight, 315};
constexpr Rect kScoreLine{kPanelLeft, 318, kPanelRight, 338};
constexpr Rect kHighScoreTitle{kPanelLeft, 5, kPanelRight, 35};
constexpr int kGoalsBoxBitmap = 206;
constexpr Rect kGoalsBox{405, 60, 515, 182};
constexpr Rect kGoalsCount{405, 110, 515, 140};
constexpr Rect kCheckButtonArt{417, 154, 503, 180};  // 86 x 26 of the 87 x 27 picture
constexpr Rect kLevelNumber{505, 10, 535, 42};
constexpr Rect kModeCaption{360, 2, 585, 60};

// Panel areas are erased cell by cell on the board's grid, gutters included.
void ErasePanelRows(App& app, int firstRow, int lastRow) {
    for (int row = firstRow; row <= lastRow; ++row)
        for (int column = kFirstPanelColumn; column <= kLastPanelColumn; ++column) EraseCell(app, column, row, true);
}

void PanelText(App& app, const std::string& text, Rect area, Rgb colour, bool opaque = false) {
    app.platform.Screen().DrawText(text, area, PanelFont, colour, TextAlign::Left,
                                   opaque ? std::optional<Rgb>(TextColour::Black) : std::nullopt);
}

void DrawScoreLines(App& app, int mode) {
    const ScoreLines lines = BuildScoreLines(app.game, mode);
    if (lines.columnBonus) PanelText(app, *lines.columnBonus, kColumnBonusLine, lines.colour);
    PanelText(app, lines.combo, kComboLine, lines.colour);
    PanelText(app, lines.score, kScoreLine, lines.colour);
}

void DrawSeatLines(App& app) {
    const PieceCounts pieces = CountPieces(app.game.board);
    int seat = 1;
    for (const SeatLine& line : BuildVersusSeatLines(app.game, pieces)) {
        PanelText(app, line.text, {kPanelLeft, 40 + 30 * seat, kPanelRight, 60 + 30 * seat}, line.colour, true);
        ++seat;
    }
}

}  // namespace

void DrawScorePanel(App& app, int mode) {
    if (mode == 2) {
        ErasePanelRows(app, 3, 8);
        ErasePanelRows(app, 9, 11);
        DrawSeatLines(app);
    } else {
        ErasePanelRows(app, 9, 11);
    }
    DrawScoreLines(app, mode);
}

void DrawHighScoreList(App& app, int table) {
    const bool level = table == 1;
    const ScoreTable& scores = level ? app.scores.levelScores : app.scores.practiceScores;
    PanelText(app, HighScoreTitle(table), kHighScoreTitle, TextColour::Orange);
    for (int rank = 1; rank <= static_cast<int>(kScorePlaces); ++rank) {
        PanelText(app, HighScoreRowText(rank, scores.entries[rank - 1], level),
                  {kPanelLeft, 15 + 23 * rank, kPanelRight, 35 + 23 * rank}, TextColour::Orange);
    }
    DrawScorePanel(app, 1);
}

void DrawVersusNames(App& app) {
    ErasePanelRows(app, 3, 6);
    DrawSeatLines(app);
}

void DrawGoalsBox(App& app) {
    Canvas& canvas = app.platform.Screen();
    canvas.StretchBitmap(kGoalsBoxBitmap, kGoalsBox, {0, 0, kGoalsBox.Width(), kGoalsBox.Height()});
    const int met = GoalsMet(app.game.state);
    canvas.DrawText(GoalsCountText(met), kGoalsCount, DisplayFont36, GoalsCountColour(met), TextAlign::Center,
                    TextColour::Black);
    // The box's own Check button is the unlit one; keep it lit while the pointer is on it.
    if (app.flags.checkButtonLit == 1) DrawCheckButton(app);
}

void DrawCheckButton(App& app) {
    app.platform.Screen().StretchBitmap(app.flags.checkButtonLit == 1 ? 208 : 207, kCheckButtonArt,
                                        {0, 0, kCheckButtonArt.Width(), kCheckButtonArt.Height()});
}

void DrawLevelCaption(App& app, int level) {
    Canvas& canvas = app.platform.Screen();
    canvas.DrawIcon(195, 400, 10);
    canvas.DrawIcon(194, 432, 10);
    canvas.DrawIcon(193, 464, 10);
    canvas.DrawText(std::to_string(level), kLevelNumber, DisplayFont36, TextColour::White, TextAlign::Left,
                    TextColour::Black);
}

void DrawModeCaption(App& app, int mode) {
    if (mode != 2 && mode != 15) return;
    app.platform.Screen().DrawText(mode == 2 ? "Versus Mode" : "Kobble Email", kModeCaption, DisplayFont48,
                                   mode == 2 ? TextColour::Green : TextColour::Orange, TextAlign::Center,
                                   TextColour::Black);
}

}  // namespace kobble
