// The board on screen: still pieces, erasing, spin frames, the selection and dealing animations,
// and the "Play Another Game??" prompt.
#include <array>

#include "app/App.h"
#include "ui/GameScreens.h"
#include "ui/Screen.h"

namespace kobble {
namespace {

constexpr int kCellPitch = 34;
constexpr int kLastSpinFrame = 52;
constexpr int kGrowBase = 43;    // DrawSpinFrame: Grow f shows frame 43 - f
constexpr int kGrowBaseAt = 44;  // DrawSpinFrameAt: Grow f shows frame 44 - f
constexpr int kSelectionSteps = 43;
constexpr int kFillSteps = 52;

// Spin frame icon ids, frame 1 first, per frame set (colour 1..4, then white).
struct FrameRun {
    int fromFrame;  // first frame of the run
    int firstId;    // its icon; the run's later frames count up by one
};
// Each set is a list of runs of consecutive ids; unused runs start past the last frame.
constexpr std::array<std::array<FrameRun, 7>, 5> kFrameRuns = {{
    {{{1, 31240}, {2, 31239}, {3, 31241}, {45, 31285}, {46, 31284}, {47, 31286}, {52, 31343}}},
    {{{1, 31342}, {2, 31497}, {53, 0}, {53, 0}, {53, 0}, {53, 0}, {53, 0}}},
    {{{1, 31548}, {2, 31549}, {53, 0}, {53, 0}, {53, 0}, {53, 0}, {53, 0}}},
    {{{1, 31396}, {2, 31448}, {51, 31446}, {52, 31447}, {53, 0}, {53, 0}, {53, 0}}},
    {{{1, 31344}, {2, 31345}, {53, 0}, {53, 0}, {53, 0}, {53, 0}, {53, 0}}},
}};

Point CellCorner(int column, int row) { return {kCellPitch * column - 32, kCellPitch * row - 32}; }

void DrawStillCell(App& app, const Board& board, int column, int row) {
    const int value = board[column][row];
    if (value == Empty) {
        EraseCell(app, column, row, false);
    } else {
        const Point at = CellCorner(column, row);
        app.platform.Screen().DrawIcon(PieceIcon(value), at.x, at.y);
    }
}

void DrawFrameIcon(App& app, Point at, int colour, int frame) {
    const int id = SpinFrameIcon(colour, frame);
    if (id != 0) app.platform.Screen().DrawIcon(id, at.x, at.y);
}

bool OnDiagonal(int column, int row, bool mainDiagonal) {
    return mainDiagonal ? column == row : column == kPlaySize + 1 - row;
}

// Every piece on one diagonal grows from nothing while the others appear at once.
void PlayFillAnimation(App& app, const Board& board) {
    const bool mainDiagonal = app.random() % 2 == 0;
    for (int f = 1; f <= kFillSteps; ++f) {
        for (int row = 1; row <= kPlaySize; ++row) {
            for (int column = 1; column <= kPlaySize; ++column) {
                const int value = board[column][row];
                if (!OnDiagonal(column, row, mainDiagonal)) {
                    if (f == 1) DrawStillCell(app, board, column, row);
                } else if (value != Empty) {
                    DrawSpinFrame(app, column, row, value, f, SpinDirection::Grow);
                }
            }
        }
        // No pause between steps, but each is shown: the canvas reaches the window only when presented.
        app.platform.Present();
    }
}

// Each tile's square is blackened first: the soft edges of a red tile would show around a white one.
void DrawTiles(App& app, const std::array<int, 4>& tiles, Point topLeft) {
    Canvas& canvas = app.platform.Screen();
    for (int i = 0; i < 4; ++i) {
        const Point at{topLeft.x + 32 * (i % 2), topLeft.y + 32 * (i / 2)};
        canvas.DrawIcon(BlackIcon, at.x, at.y);
        canvas.DrawIcon(tiles[i], at.x, at.y);
    }
}

constexpr std::array<int, 4> kYesRed{134, 31601, 136, 137};
constexpr std::array<int, 4> kYesWhite{31600, 135, 31602, 31603};
constexpr std::array<int, 4> kNoRed{138, 139, 140, 141};
constexpr std::array<int, 4> kNoWhite{31604, 31605, 31606, 31607};
constexpr Point kYesTiles{105, 100};
constexpr Point kNoTiles{213, 103};

void DrawPromptTitle(App& app) {
    Canvas& canvas = app.platform.Screen();
    for (int i = 0; i < 22; ++i) {
        const int id = i == 0 ? 142 : 31608 + i;
        canvas.DrawIcon(id, 30 + 32 * (i % 11), 20 + 32 * (i / 11));
    }
}

}  // namespace

int PieceIcon(int value) {
    static constexpr std::array<int, 5> kStill{BlackIcon, 31235, 130, 245, 242};
    if (value > kColourCount) return 31238;
    return value >= 0 ? kStill[value] : 0;
}

int SpinFrameIcon(int colour, int frame) {
    if (colour <= 0 || frame < 1 || frame > kLastSpinFrame) return 0;
    const auto& runs = kFrameRuns[colour > kColourCount ? kColourCount : colour - 1];
    int id = 0;
    for (const FrameRun& run : runs)
        if (run.fromFrame <= frame) id = run.firstId + (frame - run.fromFrame);
    return id;
}

int SeatCursor(int kind) {
    static constexpr std::array<int, 5> kCursors{0, 143, 144, 146, 147};
    if (kind > 4) return 148;
    return kind >= 0 ? kCursors[kind] : 0;
}

void DrawBoardOf(App& app, const Board& board) {
    if (app.game.state.fillAnimationPending) {
        PlayFillAnimation(app, board);
        app.game.state.fillAnimationPending = false;
        return;
    }
    for (int row = 1; row <= kPlaySize; ++row)
        for (int column = 1; column <= kPlaySize; ++column) DrawStillCell(app, board, column, row);
}

void DrawBoard(App& app) { DrawBoardOf(app, app.game.board); }

void EraseCell(App& app, int column, int row, bool gutters) {
    Canvas& canvas = app.platform.Screen();
    const Point at = CellCorner(column, row);
    const int x = at.x;
    const int y = at.y;
    if (!gutters) {
        canvas.DrawIcon(BlackIcon, x, y);
    } else if (row == 1) {  // reaches up into the margin above the board
        for (Point p : {Point{x, y}, Point{x, y - 2}, Point{x + 2, y - 2}, Point{x, y + 4}, Point{x + 2, y + 4}})
            canvas.DrawIcon(BlackIcon, p.x, p.y);
    } else if (row == kPlaySize) {  // reaches down into the margin below the board
        for (Point p : {Point{x, y}, Point{x, y + 4}, Point{x + 2, y + 4}, Point{x + 2, y}})
            canvas.DrawIcon(BlackIcon, p.x, p.y);
    } else {
        for (Point p : {Point{x, y}, Point{x + 2, y}, Point{x, y + 2}, Point{x + 2, y + 2}})
            canvas.DrawIcon(BlackIcon, p.x, p.y);
    }
}

void EraseBoard(App& app) {
    for (int row = 0; row <= kPlaySize; ++row)
        for (int column = 0; column <= kPlaySize + 1; ++column) EraseCell(app, column, row, true);
}

void DrawSpinFrame(App& app, int column, int row, int colour, int frame, SpinDirection direction) {
    const Point at = CellCorner(column, row);
    if (direction == SpinDirection::Grow) {
        DrawFrameIcon(app, at, colour, kGrowBase - frame);
    } else {
        EraseCell(app, column, row, false);
        DrawFrameIcon(app, at, colour, frame);
    }
    // The seat to move keeps its pointer through the longest animation.
    if (app.flags.screenState == ScreenState::VersusGame) app.platform.SetCursor(app.flags.currentCursor);
}

void DrawSpinFrameAt(App& app, Point at, int colour, int frame, SpinDirection direction) {
    if (direction == SpinDirection::Grow) {
        DrawFrameIcon(app, at, colour, kGrowBaseAt - frame);
    } else {
        app.platform.Screen().DrawIcon(BlackIcon, at.x, at.y);
        DrawFrameIcon(app, at, colour, frame);
    }
}

int SelectionPauseMs(int size, bool fastAnimation) {
    if (fastAnimation || size > 30) return 1;
    return 5 - size / 10;
}

void AnimateSelectionOf(App& app, const Board& board, int value, SelectionDirection direction) {
    const int colour = direction == SelectionDirection::Select ? value : value - kSelectedOffset;
    for (int f = 1; f <= kSelectionSteps; ++f) {
        for (int row = 1; row <= kPlaySize; ++row) {
            for (int column = 1; column <= kPlaySize; ++column) {
                if (board[column][row] == value) DrawSpinFrame(app, column, row, colour, f, SpinDirection::Grow);
            }
        }
        // The size is read at every step: a click on an empty cell has zeroed it before restoring.
        app.platform.Sleep(SelectionPauseMs(app.game.state.selectedComboSize, app.options.fastAnimation == 1));
    }
}

void AnimateSelection(App& app, int value, SelectionDirection direction) {
    AnimateSelectionOf(app, app.game.board, value, direction);
}

void ShowPlayAgainPrompt(App& app) {
    app.flags.promptHover = 0;
    app.flags.promptTitlePending = true;
    DrawPlayAgainPrompt(app);
}

void DrawPlayAgainPrompt(App& app) {
    if (app.flags.promptTitlePending) {
        DrawPromptTitle(app);
        app.flags.promptTitlePending = false;
    }
    switch (app.flags.promptHover) {
        case 0:
            DrawTiles(app, kYesRed, kYesTiles);
            DrawTiles(app, kNoRed, kNoTiles);
            break;
        case 1: DrawTiles(app, kYesWhite, kYesTiles); break;
        case 2: DrawTiles(app, kNoWhite, kNoTiles); break;
        default: break;
    }
}

}  // namespace kobble
