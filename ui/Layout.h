// SPDX-License-Identifier: GPL-3.0-or-later
// Where everything lies on the client area: the board's cells and every screen's buttons and boxes,
// read alike by the drawing and by the hit-testing, so the two never disagree.
#pragma once

#include <array>

#include "base/Geometry.h"
#include "rules/AttractItem.h"
#include "rules/Cell.h"
#include "rules/Seat.h"

namespace kobble {

// ---- the board: cell (column, row) is a 32 x 32 picture at (34 column - 32, 34 row - 32) ----
inline constexpr int CellPitch = 34;
inline constexpr int CellSize = 32;

constexpr Point CellCorner(Cell cell) {
    return {CellPitch * cell.column - CellSize, CellPitch * cell.row - CellSize};
}
constexpr Point CellCentre(Cell cell) {
    return {CellPitch * cell.column - CellSize / 2, CellPitch * cell.row - CellSize / 2};
}
// The cell under a point; points off the 12 x 12 grid read as cell (0, 0)'s border.
Cell CellAt(Point p);
// The keyboard's cell cursor: a frame as wide as the gutters, lying in the gutters all round the cell.
inline constexpr int BoardCursorWidth = CellPitch - CellSize;
constexpr Rect BoardCursorFrame(Cell cell) {
    const Point at = CellCorner(cell);
    return {at.x - BoardCursorWidth, at.y - BoardCursorWidth, at.x + CellPitch, at.y + CellPitch};
}

// Where a glide starts when the player's pointer is not over the window: the board's centre.
inline constexpr Point BoardCentre{CellPitch * 5 + 1, CellPitch * 5 + 1};
// The square a cursor picture covers when its hot spot is at a point.
constexpr Rect CursorArea(Point hotSpotAt) {
    const Point corner{hotSpotAt.x - CursorHotSpot.x, hotSpotAt.y - CursorHotSpot.y};
    return {corner.x, corner.y, corner.x + CellSize, corner.y + CellSize};
}

// The whole client area, and the part of a full-window bitmap (600 x 350) stretched over it.
inline constexpr Rect ClientArea{0, 0, ClientWidth, ClientHeight};
inline constexpr Rect FullBitmapPart{0, 0, 599, 349};

// ---- Play Another Game?? ----
inline constexpr Point PromptTitleAt{30, 20};
inline constexpr int PromptTitleRowLength = 11;
inline constexpr Rect YesButton{105, 110, 169, 146};
inline constexpr Rect NoButton{213, 110, 277, 146};
inline constexpr Point YesButtonCentre{(YesButton.left + YesButton.right) / 2, (YesButton.top + YesButton.bottom) / 2};
inline constexpr Point NoButtonCentre{(NoButton.left + NoButton.right) / 2, (NoButton.top + NoButton.bottom) / 2};
inline constexpr Point YesTilesAt{105, 100};
inline constexpr Point NoTilesAt{213, 103};

// ---- the attract mode's demos: the title beside the board, the captions below it, the Escape line
// in the empty rows above the demo board ----
constexpr Rect DemoTitleArea(AttractItem item) {
    return item == AttractItem::GameplayDemo ? Rect{365, 5, 570, 70} : Rect{375, 5, 560, 70};
}
inline constexpr Rect DemoCaptionArea{375, 100, 560, 325};
inline constexpr Rect EscapeLineArea{2, 45, 348, 125};

// ---- the credits: a heading kept over the cards, each card's role title, names and extra line ----
inline constexpr Rect CreditsHeading{20, 15, 575, 115};
inline constexpr Rect CreditsRoleTitle{20, 135, 575, 180};
inline constexpr Rect CreditsNames{20, 190, 575, 375};
inline constexpr Rect CreditsExtraLine{20, 260, 575, 335};

// ---- the score panel, erased cell by cell on the board's grid ----
inline constexpr int PanelLeft = 378;
inline constexpr int PanelRight = 610;
inline constexpr int FirstPanelColumn = 12;
inline constexpr int LastPanelColumn = 19;
inline constexpr Rect ColumnBonusLine{PanelLeft, 272, PanelRight, 292};
inline constexpr Rect ComboLine{PanelLeft, 295, PanelRight, 315};
inline constexpr Rect ScoreLine{PanelLeft, 318, PanelRight, 338};
inline constexpr Rect TakeBackMarkArea{500, 318, 596, 338};  // right of the score, within the window
inline constexpr Rect HighScoreTitleLine{PanelLeft, 5, PanelRight, 35};
constexpr Rect HighScoreRowLine(int rank) { return {PanelLeft, 15 + 23 * rank, PanelRight, 35 + 23 * rank}; }
constexpr Rect SeatLineArea(Seat seat) { return {PanelLeft, 40 + 30 * seat.Number(), PanelRight, 60 + 30 * seat.Number()}; }
inline constexpr Rect GoalsBoxArea{405, 60, 515, 182};
inline constexpr Rect GoalsCountLine{405, 110, 515, 140};
inline constexpr Rect CheckButton{417, 154, 509, 180};
inline constexpr Rect CheckButtonArt{417, 154, 503, 180};  // 86 x 26 of the 87 x 27 picture
inline constexpr Point LevelTilesAt{400, 10};
inline constexpr Rect LevelNumberArea{505, 10, 535, 42};
inline constexpr Rect ModeCaptionArea{360, 2, 585, 60};
inline constexpr Rect WinnerArea{2, 175, 385, 225};

// ---- Level Summary: a heading over each column, then one row per goal ----
inline constexpr Rect SummaryTitle{90, 15, 535, 80};
inline constexpr Rect CategoryHeading{10, 80, 160, 130};
inline constexpr Rect GoalHeading{175, 80, 275, 130};
inline constexpr Rect CurrentHeading{325, 80, 425, 130};
inline constexpr Rect OverallHeading{475, 80, 575, 130};
struct SummaryRowPlaces {
    Rect category;
    Point marker;  // the bar under the goal's sign
    Rect goal;
    Rect current;
    Rect overall;
};
// Row 0..4.
constexpr SummaryRowPlaces SummaryRow(int row) {
    const int top = 140 + 32 * row;
    const int bottom = top + 25;
    return {{10, top, 160, bottom}, {192, top - 2}, {200, top, 300, bottom}, {325, top, 425, bottom},
            {475, top, 575, bottom}};
}
inline constexpr Rect ReturnToGameButton{150, 300, 450, 340};
inline constexpr Rect VerdictLine{30, 300, 570, 340};  // also where "Return to Game" is written

// ---- high-score name entry ----
inline constexpr Rect EntryTitle{60, 5, 560, 55};
inline constexpr Rect EntryCongratulations{10, 60, 580, 130};
inline constexpr Rect EntryFirstFigure{60, 145, 560, 180};   // the score
inline constexpr Rect EntrySecondFigure{60, 185, 560, 215};  // Level Mode's combo and Singles line
inline constexpr Rect EntryNoSinglesLine{30, 185, 560, 220};  // Practice Mode's doubling
inline constexpr Rect EntryRating{60, 225, 560, 275};
inline constexpr Rect EntryNamePrompt{20, 280, 250, 325};
inline constexpr Rect TypedTextArea{250, 281, 550, 330};

// ---- Top Scores: the title with its two pieces, a column per table, four buttons on the right ----
inline constexpr Rect TopScoresTitle{60, 0, 535, 45};
// The pieces stand in the lettering's two gaps as the game's face sets "T  p  Sc  res" (a face with
// other widths would need them elsewhere; a test checks that they stay in the gaps).
inline constexpr std::array<Point, 2> TopScoresTitlePieces = {{{226, 14}, {312, 14}}};
inline constexpr Rect LevelScoresHeading{10, 44, 245, 78};
inline constexpr Rect PracticeScoresHeading{250, 44, 485, 78};
inline constexpr Rect LevelBestEntry{3, 80, 245, 115};  // the first rows, where the blink shows
inline constexpr Rect PracticeBestEntry{250, 80, 485, 115};
// Place 2..10 of each table.
constexpr Rect LevelScoresRow(int place) { return {7, 24 * place + 67, 245, 24 * place + 91}; }
constexpr Rect PracticeScoresRow(int place) { return {255, 24 * place + 67, 485, 24 * place + 91}; }
inline constexpr int TopScoresButtonCount = 4;
// Top to bottom: Send in Scores, Online Scores, Reset Scores, Main Menu.
inline constexpr std::array<Rect, TopScoresButtonCount> TopScoresButtonCaptions = {{
    {490, 45, 585, 105},
    {490, 120, 585, 180},
    {490, 195, 585, 255},
    {490, 270, 585, 330},
}};
// The click and hover areas, a little narrower than the captions.
inline constexpr std::array<Rect, TopScoresButtonCount> TopScoresButtonAreas = {{
    {495, 45, 580, 101},
    {495, 120, 580, 177},
    {495, 195, 580, 252},
    {495, 270, 580, 327},
}};

// ---- Choose the player types ----
struct SeatPlaces {
    Rect label;
    Point human;       // the stick figure, a 96 x 96 picture and click area
    Point computer;    // the computer, likewise
    Point monitor;     // the piece on the computer's screen
    Point notPlaying;  // seats 3 and 4: the crossed circle; (0, 0) for seats 1 and 2
};
inline constexpr SeatArray<SeatPlaces> PlayerTypesSeats = {{{
    {{10, 53, 180, 93}, {20, 89}, {120, 89}, {152, 111}, {}},
    {{10, 182, 180, 225}, {20, 215}, {120, 215}, {152, 237}, {}},
    {{253, 53, 480, 93}, {250, 89}, {350, 89}, {382, 111}, {475, 89}},
    {{253, 182, 480, 225}, {250, 215}, {350, 215}, {382, 237}, {475, 215}},
}}};
inline constexpr int SeatPictureSize = 96;
constexpr Rect SeatPictureArea(Point topLeft) {
    return {topLeft.x, topLeft.y, topLeft.x + SeatPictureSize, topLeft.y + SeatPictureSize};
}
// The keyboard focus's frame round a seat picture: drawn a little into the picture, clear of the
// labels above and below it (the pictures leave their first and last rows empty).
constexpr Rect SeatPictureFocusArea(Rect picture) {
    return {picture.left, picture.top + 3, picture.right, picture.bottom - 3};
}
inline constexpr Rect PlayerTypesTitle{20, 0, 575, 75};
inline constexpr Rect StartGameButton{75, 305, 230, 345};
inline constexpr Rect PlayerTypesMenuButton{300, 305, 500, 345};

// ---- the options screen: four rows of two choices, then two buttons ----
inline constexpr Rect OptionsTitle{60, 2, 535, 75};
inline constexpr Point OptionsTitlePiece{218, 20};  // the title's O, grown as a piece
struct OptionRowPlaces {
    Rect label;
    Rect firstText;    // "  N" (on), or "Fast"
    Rect secondText;   // "  FF" (off), or "Normal"
    Rect firstArea;    // where a click chooses the first
    Rect secondArea;
    Point firstPiece;  // the O of "  N"; the speed row has none
    Point secondPiece;
};
// Sound, credits, demo, speed.
inline constexpr std::array<OptionRowPlaces, 4> OptionRows = {{
    {{10, 72, 275, 115}, {335, 73, 380, 110}, {449, 72, 500, 109}, {320, 66, 380, 103}, {435, 66, 500, 103},
     {320, 71}, {435, 71}},
    {{10, 117, 275, 160}, {335, 118, 380, 165}, {449, 117, 500, 164}, {320, 112, 380, 149}, {435, 112, 500, 149},
     {320, 116}, {435, 116}},
    {{10, 162, 275, 205}, {335, 163, 380, 210}, {449, 162, 500, 209}, {320, 158, 380, 195}, {435, 158, 500, 195},
     {320, 161}, {435, 161}},
    {{10, 207, 275, 250}, {321, 208, 380, 248}, {436, 207, 550, 248}, {321, 208, 380, 248}, {436, 207, 550, 248},
     {}, {}},
}};
// The keyboard focus's frame round an option choice: lowered clear of the letters' feet.
constexpr Rect OptionChoiceFocusArea(Rect choice) { return {choice.left, choice.top, choice.right, choice.bottom + 3}; }
inline constexpr Rect ViewShortcutKeysButton{10, 250, 275, 285};
inline constexpr Rect OptionsReturnButton{80, 295, 515, 325};

// ---- the shortcut keys: a title, one line per key, the way back ----
inline constexpr Rect ShortcutTitle{20, 2, 575, 50};
constexpr Rect ShortcutLine(int index) { return {70, 50 + 30 * index, 530, 78 + 30 * index}; }
inline constexpr Rect ShortcutReturnButton{60, 297, 535, 335};

// ---- the split-screen notice ----
inline constexpr Rect NoticeTitle{60, 15, 535, 115};
inline constexpr Rect NoticeText{60, 125, 535, 260};
inline constexpr Rect NoticeReturnButton{60, 280, 535, 320};

// ---- the Email Challenge: the set-up screen, the name entry, the panel and the chat box ----
inline constexpr Rect EmailSetupTitle{30, 1, 565, 75};
inline constexpr Rect HumanCountLabel{5, 75, 305, 110};
inline constexpr Rect ComputerCountLabel{5, 115, 305, 150};
// The choices 2, 3, 4 humans and 0, 1, 2 computers, left to right.
constexpr Rect HumanChoiceArea(int index) { return {340 + 80 * index, 75, 380 + 80 * index, 110}; }
constexpr Rect ComputerChoiceArea(int index) { return {340 + 80 * index, 115, 380 + 80 * index, 150}; }
// Address row 1..4: its label (also the click area) and the address to its right.
constexpr Rect AddressLabelArea(int row) { return {5, 120 + 35 * row, 200, 150 + 35 * row}; }
constexpr Rect AddressTextArea(int row) { return {220, 120 + 35 * row, 565, 150 + 35 * row}; }
inline constexpr Rect EmailStartButton{15, 300, 230, 335};
inline constexpr Rect EmailExitButton{250, 300, 555, 335};
inline constexpr Rect EmailNameTitle{60, 3, 560, 53};
inline constexpr Rect EmailNameInstructions{10, 56, 580, 206};
inline constexpr Rect EmailNameAddress{20, 209, 570, 285};
inline constexpr Rect EmailNamePrompt{20, 285, 250, 330};
inline constexpr Rect EmailNameTypedArea{250, 285, 550, 330};
constexpr Rect EmailSeatLineArea(Seat seat) {
    return {PanelLeft, 145 + 25 * seat.Number(), PanelRight, 165 + 25 * seat.Number()};
}
inline constexpr Rect EmailColumnBonusLine{PanelLeft, 278, PanelRight, 298};
inline constexpr Rect EmailComboLine{PanelLeft, 299, PanelRight, 319};
inline constexpr Rect EmailScoreLine{PanelLeft, 320, PanelRight, 340};
inline constexpr Point ConfirmBoxAt{410, 51};
inline constexpr Rect ConfirmMoveButton{424, 121, 518, 157};
inline constexpr Point ConfirmMoveCentre{(ConfirmMoveButton.left + ConfirmMoveButton.right) / 2,
                                         (ConfirmMoveButton.top + ConfirmMoveButton.bottom) / 2};
// The chat message box (a dialog drawn in the window).
inline constexpr Rect ChatBox{79, 84, 519, 264};
inline constexpr Rect ChatTitleLine{91, 88, 507, 106};
inline constexpr Rect ChatLabel{91, 118, 507, 138};
inline constexpr Rect ChatEditField{91, 144, 507, 168};
inline constexpr Rect ChatOkButton{131, 200, 231, 226};
inline constexpr Rect ChatNoMessageButton{251, 200, 467, 226};

// ---- the main menu: each button's picture rectangle and its click region's corners ----
inline constexpr int MainMenuButtonCount = 9;
inline constexpr std::array<Rect, MainMenuButtonCount> MainMenuButtonArt = {{
    {11, 87, 85, 152},
    {103, 139, 188, 197},
    {197, 184, 280, 246},
    {321, 186, 418, 249},
    {425, 139, 523, 168},
    {34, 229, 102, 287},
    {482, 229, 560, 285},
    {328, 22, 350, 45},
    {530, 91, 586, 120},
}};
inline constexpr std::array<std::array<Point, 4>, MainMenuButtonCount> MainMenuButtonCorners = {{
    {{{13, 90}, {85, 90}, {85, 150}, {13, 150}}},
    {{{104, 140}, {188, 140}, {188, 195}, {113, 195}}},
    {{{199, 189}, {282, 189}, {282, 247}, {199, 247}}},
    {{{324, 189}, {418, 189}, {418, 247}, {324, 247}}},
    {{{424, 139}, {522, 139}, {522, 168}, {424, 168}}},
    {{{35, 232}, {102, 229}, {102, 285}, {35, 285}}},
    {{{484, 232}, {560, 229}, {560, 285}, {484, 285}}},
    {{{329, 22}, {350, 22}, {350, 43}, {329, 43}}},
    {{{531, 91}, {587, 91}, {587, 117}, {531, 117}}},
}};

// A click area: a closed polygon, tested with the winding rule.
struct PolygonRegion {
    std::array<Point, 4> corners;
    bool Contains(Point p) const;
};

}  // namespace kobble
