// SPDX-License-Identifier: GPL-3.0-or-later
// The board on screen: still pieces, erasing, spin frames, the frames of the selection, dealing and
// removal animations, and the "Play Another Game??" prompt.
#include <array>

#include "ui/Catalogue.h"
#include "ui/GameScreens.h"
#include "ui/TextColours.h"

namespace kobble {
namespace {

// Turns pieces and board cells into icons on a canvas. The lookup functions choose a picture for a
// piece and a pose; the drawing functions place it at a cell's corner or a free point, with the
// shape mark on top in the Shapes style. Animations are drawn one step per call, so the caller
// keeps the step count and the timing. Growing runs backwards through the spin frames and draws
// over what is there, while shrinking blackens the square before each frame.
constexpr int kGrowBase = 43;    // DrawSpinFrame: Grow f shows frame 43 - f
// One more than kGrowBase, so the same step shows the next higher frame: step 20 is frame 24 here
// and frame 23 on the board.
constexpr int kGrowBaseAt = 44;  // DrawSpinFrameAt: Grow f shows frame 44 - f
constexpr int kWhiteFrames = kColourCount;  // the white piece's frames follow the four colours'
constexpr int kEmptyStill = 0;              // the still pictures: the black square, then the colours
// Cyan: no piece has it, and it is not the white of a selection.
constexpr Rgb kBoardCursorColour{0, 255, 255};

constexpr int kStillFrame = 1;  // the still piece is spin frame 1's pose

// The colour's symbol over a piece drawn in that pose, when the shapes are on.
void DrawShapeMark(Canvas& canvas, Point at, Piece piece, int frame, PieceStyle style) {
    if (style != PieceStyle::Shapes) return;
    // No mark comes back for an empty piece or a frame out of range, and then nothing is drawn.
    if (const auto id = ShapeMarkIcon(piece, frame)) canvas.DrawIcon(*id, at.x, at.y);
}

void DrawStillCell(Canvas& canvas, const Board& board, Cell cell, PieceStyle style) {
    const Piece piece = board[cell];
    if (piece.IsEmpty()) {
        // An empty cell is blackened rather than skipped, so drawing a board over an older one
        // clears the cells that have become empty.
        EraseCell(canvas, cell, false);
    } else {
        const Point at = CellCorner(cell);
        if (const auto id = PieceIcon(piece)) canvas.DrawIcon(*id, at.x, at.y);
        DrawShapeMark(canvas, at, piece, kStillFrame, style);
    }
}

void DrawFrameIcon(Canvas& canvas, Point at, Piece piece, int frame, PieceStyle style) {
    const auto id = SpinFrameIcon(piece, frame);
    // A frame outside the spin leaves the canvas as it was, mark included.
    if (!id) return;
    canvas.DrawIcon(*id, at.x, at.y);
    DrawShapeMark(canvas, at, piece, frame, style);
}

bool OnDiagonal(Cell cell, bool mainDiagonal) {
    // The other diagonal holds the cells whose column and row add up to kPlaySize + 1; for a size
    // of 10, column 3 goes with row 8.
    return mainDiagonal ? cell.column == cell.row : cell.column == kPlaySize + 1 - cell.row;
}

// Each tile's square is blackened first: the soft edges of a red tile would show around a white one.
void DrawTiles(Canvas& canvas, const std::array<PictureId, 4>& tiles, Point topLeft) {
    for (int i = 0; i < 4; ++i) {
        // Tiles are listed in reading order: i = 0 and 1 make the upper row, 2 and 3 the lower.
        const Point at{topLeft.x + CellSize * (i % 2), topLeft.y + CellSize * (i / 2)};
        canvas.DrawIcon(Pictures::BlackSquare, at.x, at.y);
        canvas.DrawIcon(tiles[i], at.x, at.y);
    }
}

void DrawPromptTitle(Canvas& canvas) {
    int i = 0;
    for (PictureId id : Pictures::PromptTitleTiles) {
        // The remainder gives the tile's column and the quotient its row, so the flat list wraps
        // after PromptTitleRowLength tiles.
        canvas.DrawIcon(id, PromptTitleAt.x + CellSize * (i % PromptTitleRowLength),
                        PromptTitleAt.y + CellSize * (i / PromptTitleRowLength));
        ++i;
    }
}

}  // namespace

std::optional<PictureId> PieceIcon(Piece piece) {
    // Tested first, so a selected piece is white whatever its colour.
    if (piece.selected()) return Pictures::WhitePiece;
    return Pictures::StillPieces[piece.IsEmpty() ? kEmptyStill : ColourNumber(piece.colour())];
}

std::optional<PictureId> SpinFrameIcon(Piece piece, int frame) {
    // Frames count from 1 while the table counts from 0, hence the range test here and the - 1
    // below.
    if (piece.IsEmpty() || frame < 1 || frame > LastSpinFrame) return std::nullopt;
    return Pictures::SpinFrames[piece.selected() ? kWhiteFrames : ColourIndex(piece.colour())][frame - 1];
}

std::optional<PictureId> ShapeMarkIcon(Piece piece, int frame) {
    if (piece.IsEmpty() || frame < 1 || frame > LastSpinFrame) return std::nullopt;
    // The mark follows the piece's own colour even when it is selected, so a white piece still
    // shows which colour it is.
    return Pictures::ShapeMarks[ColourIndex(piece.colour())][frame - 1];
}

CursorId SeatCursor(std::optional<Seat> seat) { return seat ? Cursors::Seats[seat->Index()] : Cursors::Arrow; }

CursorId PointerCursor(Pointer pointer) {
    switch (pointer.kind) {
        case PointerKind::Seat: return SeatCursor(pointer.seat);
        case PointerKind::Hint: return Cursors::Hint;
        case PointerKind::Arrow: break;
    }
    // Reached by Arrow, and by a value that matches no case.
    return Cursors::Arrow;
}

void DrawGlideCursor(Canvas& canvas, Pointer pointer, Point at) { canvas.DrawCursor(PointerCursor(pointer), at); }

void DrawBoard(Canvas& canvas, const Board& board, PieceStyle style) {
    for (int row = 1; row <= kPlaySize; ++row)
        for (int column = 1; column <= kPlaySize; ++column) DrawStillCell(canvas, board, {column, row}, style);
}

// One step of dealing the board. Step 1 also draws the cells off the diagonal as still pieces;
// later steps touch only the diagonal, so a sequence that began at step 2 would leave the rest
// undrawn.
void DrawFillStep(Canvas& canvas, const Board& board, bool mainDiagonal, int step, PieceStyle style) {
    for (int row = 1; row <= kPlaySize; ++row) {
        for (int column = 1; column <= kPlaySize; ++column) {
            const Cell cell{column, row};
            if (!OnDiagonal(cell, mainDiagonal)) {
                if (step == 1) DrawStillCell(canvas, board, cell, style);
            } else if (!board[cell].IsEmpty()) {
                DrawSpinFrame(canvas, cell, board[cell], step, SpinDirection::Grow, style);
            }
        }
    }
}

// Blackens a cell. With gutters, the black square is drawn several times at small offsets to cover
// the strips around the picture: a 32-pixel square at offsets 0 and 2 blackens 34 by 34 pixels.
// The first row starts 2 pixels higher, and the first and last rows reach 4 pixels down instead of
// 2.
void EraseCell(Canvas& canvas, Cell cell, bool gutters) {
    const Point at = CellCorner(cell);
    const int x = at.x;
    const int y = at.y;
    if (!gutters) {
        canvas.DrawIcon(Pictures::BlackSquare, x, y);
    } else if (cell.row == 1) {  // reaches up into the margin above the board
        for (Point p : {Point{x, y}, Point{x, y - 2}, Point{x + 2, y - 2}, Point{x, y + 4}, Point{x + 2, y + 4}})
            canvas.DrawIcon(Pictures::BlackSquare, p.x, p.y);
    } else if (cell.row == kPlaySize) {  // reaches down into the margin below the board
        for (Point p : {Point{x, y}, Point{x, y + 4}, Point{x + 2, y + 4}, Point{x + 2, y}})
            canvas.DrawIcon(Pictures::BlackSquare, p.x, p.y);
    } else {
        for (Point p : {Point{x, y}, Point{x + 2, y}, Point{x, y + 2}, Point{x + 2, y + 2}})
            canvas.DrawIcon(Pictures::BlackSquare, p.x, p.y);
    }
}

void EraseBoard(Canvas& canvas) {
    // Row 0 and the columns 0 and kPlaySize + 1 lie outside the board and clear its margins. No
    // row is needed below, because the last row's erasing reaches down by itself.
    for (int row = 0; row <= kPlaySize; ++row)
        for (int column = 0; column <= kPlaySize + 1; ++column) EraseCell(canvas, {column, row}, true);
}

void DrawSpinFrame(Canvas& canvas, Cell cell, Piece piece, int frame, SpinDirection direction, PieceStyle style) {
    const Point at = CellCorner(cell);
    if (direction == SpinDirection::Grow) {
        // Grow counts steps, not frames: step 1 shows frame 42 and step 42 shows frame 1, the
        // still pose.
        DrawFrameIcon(canvas, at, piece, kGrowBase - frame, style);
    } else {
        EraseCell(canvas, cell, false);
        DrawFrameIcon(canvas, at, piece, frame, style);
    }
}

// Works like DrawSpinFrame for a piece that lies off the board's grid. Shrinking an empty piece
// draws only the black square, which makes it a way to erase.
void DrawSpinFrameAt(Canvas& canvas, Point at, Piece piece, int frame, SpinDirection direction, PieceStyle style) {
    if (direction == SpinDirection::Grow) {
        DrawFrameIcon(canvas, at, piece, kGrowBaseAt - frame, style);
    } else {
        canvas.DrawIcon(Pictures::BlackSquare, at.x, at.y);
        DrawFrameIcon(canvas, at, piece, frame, style);
    }
}

void DrawSelectionStep(Canvas& canvas, const Board& board, Piece selected, SelectionDirection direction, int step,
                       PieceStyle style) {
    // Only the picture changes with the direction. Cells are matched against the selected piece
    // both ways, so the board must still hold the group as selected while its deselection is
    // drawn.
    const Piece shown = direction == SelectionDirection::Select ? selected : selected.Unselected();
    for (int row = 1; row <= kPlaySize; ++row) {
        for (int column = 1; column <= kPlaySize; ++column) {
            if (board[column][row] == selected) DrawSpinFrame(canvas, {column, row}, shown, step, SpinDirection::Grow, style);
        }
    }
}

// Finds the cells by comparing the board with the selected piece, so the frames must be drawn
// before the group is taken off the board. The pieces shrink in their own colour, not in white.
void DrawRemovalFrame(Canvas& canvas, const Board& board, Piece selected, int frame, PieceStyle style) {
    for (int row = 1; row <= kPlaySize; ++row) {
        for (int column = 1; column <= kPlaySize; ++column) {
            if (board[column][row] == selected)
                DrawSpinFrame(canvas, {column, row}, selected.Unselected(), frame, SpinDirection::Shrink, style);
        }
    }
}

namespace {

// A frame as wide as the board's gutters.
void DrawGutterFrame(Canvas& canvas, Rect frame, Rgb colour) {
    // The four strips lie inside the frame and overlap at the corners, which does no harm as they
    // share one colour.
    const int w = BoardCursorWidth;
    canvas.FillRect({frame.left, frame.top, frame.right, frame.top + w}, colour);
    canvas.FillRect({frame.left, frame.bottom - w, frame.right, frame.bottom}, colour);
    canvas.FillRect({frame.left, frame.top, frame.left + w, frame.bottom}, colour);
    canvas.FillRect({frame.right - w, frame.top, frame.right, frame.bottom}, colour);
}

}  // namespace

void DrawBoardCursor(Canvas& canvas, Cell cell, bool shown) {
    // Hiding paints the same strips black, so anything else drawn in that gutter goes with them.
    DrawGutterFrame(canvas, BoardCursorFrame(cell), shown ? kBoardCursorColour : TextColour::Black);
}

void DrawFocusFrame(Canvas& canvas, Rect area) { DrawGutterFrame(canvas, FocusFrameArea(area), kBoardCursorColour); }

void DrawPlayAgainPrompt(Canvas& canvas, bool withTitle, PromptHover hover) {
    if (withTitle) DrawPromptTitle(canvas);
    // None repaints both answers, while Yes and No repaint only their own tiles. Going from one
    // answer to the other therefore needs a None in between to take the white off the first.
    switch (hover) {
        case PromptHover::None:
            DrawTiles(canvas, Pictures::YesTiles, YesTilesAt);
            DrawTiles(canvas, Pictures::NoTiles, NoTilesAt);
            break;
        case PromptHover::Yes: DrawTiles(canvas, Pictures::YesTilesWhite, YesTilesAt); break;
        case PromptHover::No: DrawTiles(canvas, Pictures::NoTilesWhite, NoTilesAt); break;
    }
}

}  // namespace kobble
