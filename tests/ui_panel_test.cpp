// SPDX-License-Identifier: GPL-3.0-or-later
// The score panel: its texts for every mode and selection, and where and how they are drawn.
#include <gtest/gtest.h>

#include "PieceNames.h"
#include "rules/Move.h"
#include "ui/Catalogue.h"
#include "ui/GameScreens.h"
#include "ui/PanelText.h"
#include "ui_test_support.h"

namespace kobble {
namespace {

using testing::AllBlack;
using testing::AnyLit;
using testing::BoardFromRows;
using testing::FirstDifference;

// The text is the size, a colon and the points. A double multiplies the points by two and adds the
// mark, except at size 0, where the text stays "0: 0" with no mark.
TEST(ComboText, ShowsSizeAndPointsWithTheDoubleMark) {
    struct Case {
        int size;
        bool doubled;
        const char* text;
    };
    // The listed sizes from 2 up fit 4 * n * n - 4 * n - 4: three gives 36 - 12 - 4 = 20, and ten
    // gives 400 - 40 - 4 = 356, doubled to 712. A Single breaks the pattern and costs 100, so
    // doubling makes it worse, not better.
    const Case cases[] = {
        {0, false, "0: 0"},   {0, true, "0: 0"},          {1, false, "1: -100"},     {1, true, "1: -200 (2X)"},
        {2, false, "2: 4"},   {3, false, "3: 20"},        {3, true, "3: 40 (2X)"},   {4, false, "4: 44"},
        {10, true, "10: 712 (2X)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ComboText(c.size, c.doubled), c.text) << c.size << " " << c.doubled;
}

// Seat 2 to move on a board with a blue and an orange group of three; seat 3 a computer.
Game VersusGame() {
    Game game;
    // In row 9, columns 1 to 3 are blue (2) and columns 4 to 6 orange (1). The other pieces are 3s
    // and 4s, so neither group can grow past three, and the expected combo sizes below depend on
    // that.
    game.board = BoardFromRows({"0000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
                                "0000000000", "0000000000", "2221113434", "3434343434"});
    // The label carries its own leading space and trailing ": ", because a seat line is the label
    // followed directly by the score, as in " Player 1: 120".
    game.seats[kSeat1] = {SeatKind::Human(), " Player 1: ", 120};
    game.seats[kSeat2] = {SeatKind::Human(), " Player 2: ", 80};
    game.seats[kSeat3] = {SeatKind::Computer(Strategy::MostCommonColour), " Computer 1: ", 44};
    game.seats[kSeat4] = {SeatKind::Computer(Strategy::RarestColour), " Computer 2: ", 0};
    game.state.currentSeat = kSeat2;
    return game;
}

// One row of the ScoreLines table: a ready-made game and mode, and the texts and colour expected
// from them. An empty columnBonus means that no bonus line is shown at all, which differs from a
// line with empty text.
struct LinesCase {
    const char* what;
    Game game;
    GameMode mode;
    std::optional<std::string> columnBonus;
    std::string combo;
    std::string score;
    Rgb colour;
};

// Column 0 means no selection, so SelectAt is skipped. On this board (1, 10) picks the square of
// four 1s, which is all that columns 1 and 2 hold, and (3, 9) picks a lone 3: the other 3, at (4,
// 10), touches it only diagonally.
Game LevelGame(int selectedColumn, int selectedRow) {
    Game game;
    game.board = BoardFromRows({"0000000000", "0000000000", "0000000000", "0000000000", "0000000000", "0000000000",
                                "0000000000", "0000000000", "1130000000", "1143000000"});
    game.state.score = 1234;
    if (selectedColumn > 0) SelectAt(game, {selectedColumn, selectedRow});
    return game;
}

// Selects in row 9, where the groups of three lie: column 1 takes seat 2's own blue, column 4 the
// orange of seat 1.
Game VersusSelecting(int column) {
    Game game = VersusGame();
    SelectAt(game, {column, 9});
    return game;
}

// The state after a computer's move: no selection is made on the board, and the size and colour of
// the combo just played are written directly into the state. Purple is seat 3's own colour, so the
// 4 points of a pair become 8.
Game VersusAfterComputer() {
    Game game = VersusGame();
    game.state.currentSeat = kSeat3;
    game.state.lastComboColor = Colour::Purple;
    game.state.selectedComboSize = 2;
    return game;
}

TEST(ScoreLines, ReadAsTheModeAndTheSelectionSay) {
    constexpr Rgb Orange = TextColour::Orange;
    constexpr Rgb LightBlue = TextColour::LightBlue;
    constexpr Rgb Magenta = TextColour::Magenta;
    // Level and Practice lines stay orange, while Versus lines take the colour of the current
    // seat. The combo line leaves the column bonus out: four pieces emptying two columns show 44,
    // and the 75 stands on its own line.
    const LinesCase cases[] = {
        {"Level, nothing selected", LevelGame(0, 0), GameMode::Level, std::nullopt, " Current Combo: 0: 0", " Your Score: 1234", Orange},
        {"Level, a Single", LevelGame(3, 9), GameMode::Level, std::nullopt, " Current Combo: 1: -100", " Your Score: 1234", Orange},
        {"Level, four emptying two columns", LevelGame(1, 10), GameMode::Level, " Column Bonus: 2: 75", " Current Combo: 4: 44",
         " Your Score: 1234", Orange},
        {"Practice alike", LevelGame(1, 10), GameMode::Practice, " Column Bonus: 2: 75", " Current Combo: 4: 44", " Your Score: 1234",
         Orange},
        {"Versus, seat 2 selects its own blue three", VersusSelecting(1), GameMode::Versus, std::nullopt,
         " Current Combo: 3: 40 (2X)", " Current Player Score: 80", LightBlue},
        {"Versus, seat 2 selects an orange three", VersusSelecting(4), GameMode::Versus, std::nullopt, " Current Combo: 3: 20",
         " Current Player Score: 80", LightBlue},
        {"Versus, seat 3 (computer) has just played its own colour", VersusAfterComputer(), GameMode::Versus, std::nullopt,
         " Last Combo: 2: 8 (2X)", " Last Player Score: 44", Magenta},
    };
    for (const LinesCase& c : cases) {
        // Both the wording and the doubling come from the game and mode alone, so the lines can be
        // checked without a canvas.
        const ScoreLines lines = BuildScoreLines(c.game, c.mode);
        EXPECT_EQ(lines.columnBonus, c.columnBonus) << c.what;
        EXPECT_EQ(lines.combo, c.combo) << c.what;
        EXPECT_EQ(lines.score, c.score) << c.what;
        EXPECT_EQ(lines.colour, c.colour) << c.what;
    }
}

// Seat 2 is to move throughout, so blue is its own colour and orange is not. With the board empty,
// the last colour played decides the double; with pieces left and nothing selected, even blue
// gives none.
TEST(VersusDouble, JudgesTheLastColourWhenNothingIsSelectedOnAnEmptyBoard) {
    Game game = VersusGame();
    game.board = Board{};
    game.state.lastComboColor = Colour::Blue;
    EXPECT_TRUE(VersusComboDoubled(game));
    game.state.lastComboColor = Colour::Orange;
    EXPECT_FALSE(VersusComboDoubled(game));
    game.board = VersusGame().board;  // a human to move with nothing selected: never doubled
    game.state.lastComboColor = Colour::Blue;
    EXPECT_FALSE(VersusComboDoubled(game));
}

TEST(SeatLines, ListTheSeatsInTheGameGreyWhenTheirColourIsGone) {
    Game game = VersusGame();
    game.seats.playerCount = 3;
    // The counts are indexed by colour: 5 orange, 0 blue, 2 purple. They disagree with the board
    // on purpose, which still holds three blue pieces, so a grey second line shows that the counts
    // passed in decide the colour.
    PieceCounts pieces{0, 5, 0, 2, 7};
    const std::vector<SeatLine> lines = BuildVersusSeatLines(game, pieces);
    // A playerCount of 3 drops seat 4, although its seat entry is filled in.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, " Player 1: 120");
    EXPECT_EQ(lines[0].colour, TextColour::Orange);
    EXPECT_EQ(lines[1].text, " Player 2: 80");
    EXPECT_EQ(lines[1].colour, TextColour::Grey);
    EXPECT_EQ(lines[2].text, " Computer 1: 44");
    EXPECT_EQ(lines[2].colour, TextColour::Magenta);
}

// The rank is padded so that "#3" and "#10" end in the same column. The flag adds the level after
// the name, and a "NONE" entry shows just its rank and 0, with neither name nor level.
TEST(HighScoreRows, LabelRankScoreNameAndLevel) {
    EXPECT_EQ(HighScoreRowText(3, {"NONE", 0, 0}, true), "  #3: 0 ");
    EXPECT_EQ(HighScoreRowText(1, {"Ann", 4500, 7}, true), "  #1: 4500 - Ann, Level 7");
    EXPECT_EQ(HighScoreRowText(10, {"Bo", 900, 0}, false), " #10: 900 - Bo");
    EXPECT_EQ(HighScoreRowText(10, {"NONE", 0, 0}, false), " #10: 0 ");
    EXPECT_EQ(HighScoreTitle(ScoreTableKind::Level), " Level Mode High Scores:  :)");
    EXPECT_EQ(HighScoreTitle(ScoreTableKind::Practice), " Practice Mode High Scores  :)");
}

// The bands are 5 for green, 3 and 4 for blue, and 2 or fewer for red; the cases at 2, 3, 4 and 5
// pin down both borders.
TEST(GoalsCount, IsPaddedAndColouredByHowManyGoalsAreMet) {
    EXPECT_EQ(GoalsCountText(5), "  5 / 5  ");
    EXPECT_EQ(GoalsCountColour(5), TextColour::Green);
    EXPECT_EQ(GoalsCountColour(3), TextColour::TextBlue);
    EXPECT_EQ(GoalsCountColour(4), TextColour::TextBlue);
    EXPECT_EQ(GoalsCountColour(2), TextColour::Red);
    EXPECT_EQ(GoalsCountColour(0), TextColour::Red);
}

// ---- drawing ----

class PanelDrawingTest : public testing::GameScreenTest {};

// The three lines are 20 pixels high and 23 apart, so a gap of 3 separates them and erasing one
// leaves its neighbours alone.
constexpr Rect kColumnBonusLine{378, 272, 610, 292};
constexpr Rect kComboLine{378, 295, 610, 315};
constexpr Rect kScoreLine{378, 318, 610, 338};
// Starts at 376, the first pixel to the right of the board's cells and border.
constexpr Rect kVisiblePanel{376, 0, ClientWidth, ClientHeight};

// Draws the panel twice on one canvas, first with a column bonus and then without, since a stale
// bonus line can only show up on the second drawing.
TEST_F(PanelDrawingTest, ScoreLinesStandInTheirRectanglesAndAnOldBonusLineIsErased) {
    app->level.game = LevelGame(1, 10);
    DrawScorePanel(Screen(), app->level.game, GameMode::Level);
    // Both fields are zeroed by hand to stand for a dropped selection; the columns control the
    // bonus line and the size controls the combo line.
    app->level.game.state.selectedComboColumns = 0;
    app->level.game.state.selectedComboSize = 0;
    DrawScorePanel(Screen(), app->level.game, GameMode::Level);
    EXPECT_TRUE(AllBlack(Screen(), kColumnBonusLine));
    reference->DrawText(" Current Combo: 0: 0", kComboLine, PanelFont, TextColour::Orange, TextAlign::Left);
    reference->DrawText(" Your Score: 1234", kScoreLine, PanelFont, TextColour::Orange, TextAlign::Left);
    // Comparing the whole panel, not just the two text rectangles, also catches stray pixels
    // between and around the lines.
    EXPECT_EQ(FirstDifference(Screen(), *reference, kVisiblePanel), "");
}

TEST_F(PanelDrawingTest, TheHighScoreListShowsTitleRowsAndScoreLines) {
    app->scores.practiceScores = EmptyScoreTable();
    // One real entry among empty ones, so both forms of row text are drawn.
    app->scores.practiceScores.entries[0] = {"Ann", 900, 0};
    app->level.game = LevelGame(0, 0);
    DrawHighScoreList(Screen(), app->level.game, app->scores.practiceScores, ScoreTableKind::Practice);
    reference->DrawText(" Practice Mode High Scores  :)", {378, 5, 610, 35}, PanelFont, TextColour::Orange,
                        TextAlign::Left);
    // Ranks count from 1 but entries from 0. Rank 1 stands at 38 to 58 and rank 10 at 245 to 265,
    // which ends just above the bonus line at 272.
    for (int rank = 1; rank <= 10; ++rank) {
        reference->DrawText(HighScoreRowText(rank, app->scores.practiceScores.entries[rank - 1], false),
                            {378, 15 + 23 * rank, 610, 35 + 23 * rank}, PanelFont, TextColour::Orange, TextAlign::Left);
    }
    reference->DrawText(" Current Combo: 0: 0", kComboLine, PanelFont, TextColour::Orange, TextAlign::Left);
    reference->DrawText(" Your Score: 1234", kScoreLine, PanelFont, TextColour::Orange, TextAlign::Left);
    EXPECT_EQ(FirstDifference(Screen(), *reference, kVisiblePanel), "");
}

TEST_F(PanelDrawingTest, VersusPanelListsTheSeatsAndTheCurrentSeatsLines) {
    app->versus.game = VersusSelecting(1);
    // The patch ends at 280, inside the bonus line's rectangle (272 to 292), so that line must be
    // cleared even though this selection earns no bonus.
    Screen().FillRect({376, 70, ClientWidth, 280}, {255, 255, 255});  // stale pixels the panel must erase
    DrawScorePanel(Screen(), app->versus.game, GameMode::Versus);
    const PieceCounts pieces = CountPieces(app->versus.game.board);
    int seat = 1;
    for (const SeatLine& line : BuildVersusSeatLines(app->versus.game, pieces)) {
        // Seat 1 stands at 70 to 90, and the next seats follow 30 pixels lower each time.
        reference->DrawText(line.text, {378, 40 + 30 * seat, 610, 60 + 30 * seat}, PanelFont, line.colour,
                            TextAlign::Left, TextColour::Black);
        ++seat;
    }
    reference->DrawText(" Current Combo: 3: 40 (2X)", kComboLine, PanelFont, TextColour::LightBlue, TextAlign::Left);
    reference->DrawText(" Current Player Score: 80", kScoreLine, PanelFont, TextColour::LightBlue, TextAlign::Left);
    // The comparison starts at 60, so the strip above the seat lines is not checked here.
    EXPECT_EQ(FirstDifference(Screen(), *reference, {376, 60, ClientWidth, ClientHeight}), "");
}

TEST_F(PanelDrawingTest, GoalsBoxCountAndCheckButton) {
    app->level.game.state.goals = {12, 10, 2, 100, 1000};  // nothing played yet: the two "at most" goals are met
    DrawGoalsBox(Screen(), app->level.game.state, false);
    // The target is 110 by 122 pixels, the same as the source part, so the picture is not scaled.
    reference->StretchBitmap(Pictures::GoalsBox, {405, 60, 515, 182}, {0, 0, 110, 122});
    reference->DrawText("  2 / 5  ", {405, 110, 515, 140}, DisplayFont36, TextColour::Red, TextAlign::Center,
                        TextColour::Black);
    EXPECT_EQ(FirstDifference(Screen(), *reference, {400, 55, 520, 190}), "");

    DrawCheckButton(Screen(), true);
    // The button lies inside the box's rectangle. The reference adds it on top of the box and
    // count already drawn, just as the screen does.
    reference->StretchBitmap(Pictures::CheckButtonLit, {417, 154, 503, 180}, {0, 0, 86, 26});
    EXPECT_EQ(FirstDifference(Screen(), *reference, {400, 55, 520, 190}), "");
    // Redrawing the box paints over the button's place, so the flag has to bring the lit button
    // back; with false here the comparison would fail.
    DrawGoalsBox(Screen(), app->level.game.state, true);
    EXPECT_EQ(FirstDifference(Screen(), *reference, {400, 55, 520, 190}), "") << "a redrawn box keeps the lit button";
}

TEST_F(PanelDrawingTest, CaptionsDrawTheLevelNumberAndTheModeName) {
    DrawLevelCaption(Screen(), 12);
    DrawModeCaption(Screen(), GameMode::Versus);
    // The tiles stand 32 pixels apart, at 400, 432 and 464, ahead of the number at 505.
    for (int i = 0; i < 3; ++i) reference->DrawIcon(Pictures::LevelTiles[i], 400 + 32 * i, 10);
    reference->DrawText("12", {505, 10, 535, 42}, DisplayFont36, TextColour::White, TextAlign::Left, TextColour::Black);
    // This rectangle overlaps the tiles and the number, so the reference keeps the same order as
    // the calls above: level first, then mode.
    reference->DrawText("Versus Mode", {360, 2, 585, 60}, DisplayFont48, TextColour::Green, TextAlign::Center,
                        TextColour::Black);
    EXPECT_EQ(FirstDifference(Screen(), *reference, {340, 0, ClientWidth, 70}), "");
    // Guards against a hollow match: if the number drew nothing on either canvas, the comparison
    // above would still pass.
    EXPECT_TRUE(AnyLit(Screen(), {505, 10, 535, 42}));
}

}  // namespace
}  // namespace kobble
