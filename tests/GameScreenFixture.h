// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers for the game-screen tests: the menu's mode buttons, playing a board out by clicks, and
// whole-canvas comparison.
#pragma once

#include <climits>
#include <vector>

#include "AppFixture.h"
#include "PieceNames.h"
#include "rules/Board.h"
#include "scores/ScoresFile.h"

namespace kobble::testing {

inline constexpr Point kLevelModeButton{48, 119};
inline constexpr Point kVersusModeButton{146, 168};
inline constexpr Point kPracticeModeButton{370, 218};
inline constexpr Point kSplitScreenButton{239, 215};
inline constexpr Point kOptionsButton{474, 153};
inline constexpr Point kViewShortcutKeys{140, 267};  // on the options screen
inline constexpr Point kColumnOneBottom{18, 324};  // the bottom cell of column 1
inline constexpr Point kStartGame{150, 325};
inline constexpr Point kYes{137, 128};
inline constexpr Point kNo{245, 128};

// The physical pixels of the canvas from logical column `fromX` to the right edge.
inline std::vector<Rgb> CanvasPixels(const Canvas& canvas, int fromX = 0) {
    std::vector<Rgb> pixels;
    for (int y = 0; y < canvas.PhysicalHeight(); ++y)
        for (int x = fromX * canvas.Scale(); x < canvas.PhysicalWidth(); ++x) pixels.push_back(canvas.PhysicalPixel(x, y));
    return pixels;
}

// Every logical pixel of the area has the colour: a sentinel filled in shows whether anything drew there.
inline bool AllOfColour(const Canvas& canvas, Rect area, Rgb colour) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (!(canvas.LogicalPixel(x, y) == colour)) return false;
    return true;
}

// A board whose play area is one colour: one click selects it all, the next clears it.
inline Board OneColourBoard(Piece colour) {
    Board board;
    for (int c = 1; c <= kPlaySize; ++c)
        for (int r = 1; r <= kPlaySize; ++r) board[c][r] = colour;
    return board;
}

// A board with one orange group of five on the bottom row (columns 1..5) and other colours above.
inline Board FiveComboBoard() {
    Board board;
    for (int c = 1; c <= kPlaySize; ++c) {
        board[c][kPlaySize] = c <= 5 ? Orange : DigitPiece(2 + c % 3);
        board[c][kPlaySize - 1] = DigitPiece(2 + (c + 1) % 3);
    }
    return board;
}

// A board holding a single piece at the bottom of column 1.
inline Board SinglePieceBoard(Piece colour) {
    Board board;
    board[1][kPlaySize] = colour;
    return board;
}

class FlowTest : public AppTest {
protected:
    // Clicks the bottom cell of column 1 twice until the board is empty (a bounded number of times).
    void PlayToTheEndByColumnOne() {
        for (int pair = 0; pair < 200 && !IsBoardEmpty(app->practice.game.board); ++pair) {
            Click(kColumnOneBottom);
            Click(kColumnOneBottom);
        }
        ASSERT_TRUE(IsBoardEmpty(app->practice.game.board));
    }
    // Every place of the table holds `score`, so that a game must beat it to enter; the scores file
    // holds it too, as the game keeps it (a save enters the score into what the file holds).
    void FillTable(ScoreTable& table, int score) {
        for (ScoreEntry& entry : table.entries) entry = {"Old", score, 0};
        saveScores(app->scores, DataDirectory() / kScoresFileName);
    }
    // A finished Practice game (one piece on the board) whose score makes the table: its name entry.
    void FinishPracticeIntoTheTable() {
        FillTable(app->scores.practiceScores, INT_MIN / 2);
        Click(kPracticeModeButton);
        app->practice.game.board = SinglePieceBoard(DigitPiece(2));
        Click(kColumnOneBottom);
        Click(kColumnOneBottom);
        ASSERT_EQ(app->screen, ScreenState::HighScoreNameEntry);
    }
    void TypeText(const std::string& text) {
        for (char c : text) platform->Push(CharEvent(static_cast<unsigned char>(c)));
        Drain();
    }
    void Press(Key key, char letter = 0, bool ctrl = false) {
        platform->Push(KeyEvent(key, letter, ctrl));
        Drain();
    }
    void Repaint() {
        platform->Push(ExposeEvent());
        Drain();
    }
    void MoveTo(Point p) {
        platform->Push(MoveEvent(p));
        Drain();
    }
};

}  // namespace kobble::testing
