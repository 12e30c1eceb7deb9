// SPDX-License-Identifier: GPL-3.0-or-later
// The software canvas: pictures, stretching, text layout and the same picture at every scale.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "platform/Canvas.h"
#include "platform_fixtures.h"

namespace kobble {
namespace {

using testing::LitBox;
using testing::Rgba;
using testing::TempResourceDir;
using testing::WholeCanvas;

constexpr Rgb Blue{0, 0, 255};
constexpr Rgb White{255, 255, 255};
constexpr Rgb Black{0, 0, 0};

// Each channel is compared by itself and the tolerance is inclusive: {0, 130, 125} is near {0,
// 128, 127}, {0, 131, 127} is not. It leaves room for rounding when colours are blended.
bool Near(Rgb a, Rgb b, int tolerance = 2) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Icon 7: opaque red top half; bottom half transparent on the left, half-transparent green on the right.
Rgba IconPaint(double x, double y) {
    // x and y are logical positions of pixel centres, so the edge at 16 falls in the same place at
    // every scale: at scale 3, row 47 has its centre at 47.5 / 3 = 15.83 and is still red. The
    // transparent quarter carries a grey that would show up if its alpha were ignored.
    if (y < 16) return {255, 0, 0, 255};
    if (x < 16) return {9, 9, 9, 0};
    return {0, 255, 0, 128};
}

// Bitmap 9, 4 x 2: red, green / blue, white quadrants of 2 x 1.
Rgba QuadrantPaint(double x, double y) {
    // Colours given without a fourth value keep Rgba's default alpha of 255, so the whole bitmap
    // is opaque.
    if (y < 1) return x < 2 ? Rgba{255, 0, 0} : Rgba{0, 255, 0};
    return x < 2 ? Rgba{0, 0, 255} : Rgba{255, 255, 255};
}

// The parameter is the canvas scale. The pictures are written at that same scale, while the tests
// give positions in logical pixels, so one set of expected colours serves all scales.
class CanvasAtScale : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        res.WritePicture("icon_", 7, GetParam(), 32, 32, IconPaint);
        res.WritePicture("bmp_", 9, GetParam(), 4, 2, QuadrantPaint);
        res.CopyDisplayFace();
    }
    TempResourceDir res;
};

TEST_P(CanvasAtScale, IconsBlendOverWhatIsThereAndMissingOnesDrawNothing) {
    Canvas c(GetParam(), res.Path());
    c.FillRect({0, 0, ClientWidth, ClientHeight}, Blue);
    // The icon covers columns 100 to 131 and rows 50 to 81. The points below are thus (5, 5) in
    // the red half, (5, 25) in the transparent quarter and (25, 25) in the green one.
    c.DrawIcon(PictureId{7}, 100, 50);
    EXPECT_EQ(c.LogicalPixel(105, 55), (Rgb{255, 0, 0}));
    EXPECT_EQ(c.LogicalPixel(105, 75), Blue);                        // transparent: untouched
    // With alpha 128, green gives 255 * 128 / 255 = 128 and the blue beneath keeps 255 * 127 / 255
    // = 127.
    EXPECT_TRUE(Near(c.LogicalPixel(125, 75), Rgb{0, 128, 127}));    // half green over blue
    EXPECT_EQ(c.LogicalPixel(133, 55), Blue);                        // 32 wide, no more
    c.DrawIcon(PictureId{12345}, 200, 50);
    c.DrawIcon(PictureId{7}, 590, 340);                                         // partly outside: clipped
    // LitBox takes physical pixels, hence the factors. The square is where the missing icon would
    // have been, and an empty result means that it is still blue throughout.
    EXPECT_EQ(LitBox(c, {200 * GetParam(), 50 * GetParam(), 232 * GetParam(), 82 * GetParam()}, Blue), Rect{});
    EXPECT_TRUE(c.HasPicture(PictureId{7}));
    EXPECT_TRUE(c.HasPicture(PictureId{9}));
    EXPECT_FALSE(c.HasPicture(PictureId{12345}));
}

TEST_P(CanvasAtScale, BitmapsCopyPlainlyAndStretchOverAnyRectangle) {
    Canvas c(GetParam(), res.Path());
    // Placed at (10, 10), the picture has red in columns 10 and 11, green in 12 and 13, and its
    // lower row at 11. Column 14 is the first one outside and shows the black of a new canvas.
    c.DrawBitmap(PictureId{9}, 10, 10);
    EXPECT_EQ(c.LogicalPixel(10, 10), (Rgb{255, 0, 0}));
    EXPECT_EQ(c.LogicalPixel(13, 10), (Rgb{0, 255, 0}));
    EXPECT_EQ(c.LogicalPixel(11, 11), Blue);
    EXPECT_EQ(c.LogicalPixel(14, 10), Black);

    // 4 x 2 pixels on 80 x 40 make each source pixel 20 wide and 20 high. The point (170, 105)
    // lies at (3.5, 0.25) in the source, which is green; (110, 135) lies at (0.5, 1.75), which is
    // blue.
    EXPECT_TRUE(c.StretchBitmap(PictureId{9}, {100, 100, 180, 140}, {0, 0, 4, 2}));
    EXPECT_EQ(c.LogicalPixel(110, 105), (Rgb{255, 0, 0}));
    EXPECT_EQ(c.LogicalPixel(170, 105), (Rgb{0, 255, 0}));
    EXPECT_EQ(c.LogicalPixel(110, 135), Blue);
    EXPECT_EQ(c.LogicalPixel(170, 135), White);
    EXPECT_EQ(c.LogicalPixel(181, 120), Black);

    // Source rectangles exclude their right and bottom edges like the others, so {2, 0, 4, 2} is
    // two columns by two rows. Both samples come from the right half: (0.25, 0.25) and (1.75,
    // 1.75) from its corner, green and white.
    c.StretchBitmap(PictureId{9}, {200, 100, 240, 140}, {2, 0, 4, 2});  // the right half only
    EXPECT_EQ(c.LogicalPixel(205, 105), (Rgb{0, 255, 0}));
    EXPECT_EQ(c.LogicalPixel(235, 135), White);

    // A target that is only partly visible still counts as drawn. The samples map to (0.25, 0.125)
    // and (2.85, 1.675) in the source, so the part that is visible keeps the proportions of the
    // full target.
    EXPECT_TRUE(c.StretchBitmap(PictureId{9}, {540, 280, 620, 360}, {0, 0, 4, 2}));  // partly beyond the client area
    EXPECT_EQ(c.LogicalPixel(545, 285), (Rgb{255, 0, 0}));
    EXPECT_EQ(c.LogicalPixel(597, 347), White);
    // The point checked next lies outside all the targets drawn so far, so it would change only if
    // the missing picture painted something.
    EXPECT_FALSE(c.StretchBitmap(PictureId{4242}, {0, 0, ClientWidth, ClientHeight}, {0, 0, 599, 349}));
    EXPECT_EQ(c.LogicalPixel(300, 200), Black);
    // Two more reasons for false: a target with no visible part, and a source rectangle that
    // starts past the 4 x 2 picture.
    EXPECT_FALSE(c.StretchBitmap(PictureId{9}, {620, 0, 700, 40}, {0, 0, 4, 2}));  // wholly beyond the client area
    EXPECT_FALSE(c.StretchBitmap(PictureId{9}, {0, 0, 80, 40}, {10, 10, 14, 12}));  // beyond the picture
}

TEST_P(CanvasAtScale, SaveAndRestoreBringBackWhatLayBeneath) {
    Canvas c(GetParam(), res.Path());
    c.DrawIcon(PictureId{7}, 100, 100);
    // The saved area is larger than the icon, which covers 100 to 131 both ways, so it holds red
    // pixels and black ones. After the white fill, both must come back, while (155, 105), just
    // outside the area, has to stay white.
    const auto saved = c.Save({90, 90, 150, 150});
    c.FillRect({0, 0, ClientWidth, ClientHeight}, White);
    c.Restore(*saved);
    EXPECT_EQ(c.LogicalPixel(105, 105), (Rgb{255, 0, 0}));
    EXPECT_EQ(c.LogicalPixel(95, 95), Black);
    EXPECT_EQ(c.LogicalPixel(155, 105), White);
}

// Each TEST_P above runs once per value, with its own resource folder.
INSTANTIATE_TEST_SUITE_P(Scales, CanvasAtScale, ::testing::Values(1, 2, 3, 4));

// ---- text ----

class CanvasText : public ::testing::Test {
protected:
    void SetUp() override { res.CopyDisplayFace(); }
    // The lit box of text drawn in white on black, in logical pixels (rounded outwards).
    static Rect Lit(const Canvas& c) {
        // LitBox answers in physical pixels. Left and top are rounded down, right and bottom up,
        // so no lit pixel is lost: at scale 2, physical 41 to 83 becomes logical 20 to 42.
        const int s = c.Scale();
        const Rect p = LitBox(c, WholeCanvas(c), Black);
        return {p.left / s, p.top / s, (p.right + s - 1) / s, (p.bottom + s - 1) / s};
    }
    TempResourceDir res;
};

TEST_F(CanvasText, AlignmentsPlaceTheLineInsideTheRectangle) {
    struct Case {
        TextAlign align;
        int expectLeft;   // -1: not checked
        int expectRight;
    };
    const Rect area{100, 40, 400, 120};
    // The two centred cases give -1 for both edges, which leads to the check of the midpoint at
    // the end of the loop.
    for (const Case& k : {Case{TextAlign::Left, 100, -1}, Case{TextAlign::Right, -1, 400}, Case{TextAlign::Center, -1, -1},
                          Case{TextAlign::WrapCenter, -1, -1}}) {
        Canvas c(1, res.Path());
        c.DrawText("Level Mode", area, DisplayFont36, White, k.align);
        const Rect lit = Lit(c);
        const Point size = c.MeasureText("Level Mode", DisplayFont36);
        SCOPED_TRACE(static_cast<int>(k.align));
        EXPECT_GE(lit.top, area.top);
        // The area is 80 high but the text must stay in its first 36 rows: a single line sits at
        // the top and is not centred vertically.
        EXPECT_LE(lit.bottom, area.top + 36);
        // The measured width includes the blank space beside the letters, which the lit box cannot
        // see, so the two agree only roughly.
        EXPECT_NEAR(lit.Width(), size.x, 6);
        if (k.expectLeft >= 0) {
            EXPECT_NEAR(lit.left, k.expectLeft, 4);
        }
        if (k.expectRight >= 0) {
            EXPECT_NEAR(lit.right, k.expectRight, 4);
        }
        if (k.expectLeft < 0 && k.expectRight < 0) {
            // The sum of the edges is twice the middle, here 100 + 400 = 500, so a tolerance of 4
            // allows the text to be 2 pixels off centre.
            EXPECT_NEAR(lit.left + lit.right, area.left + area.right, 4);
        }
    }
}

TEST_F(CanvasText, LineBreaksAndWordWrapStackLinesOneFontHeightApart) {
    Canvas c(2, res.Path());
    const Rect area{50, 20, 250, 340};
    c.DrawText("Top\nScores", area, DisplayFont36, White, TextAlign::Left);
    EXPECT_GE(Lit(c).top, 20);
    // With a height of 36, the first line takes logical rows 20 to 55 and the second 56 to 91.
    // Both are doubled because this canvas has scale 2.
    const Rect second = LitBox(c, {0, 56 * 2, c.PhysicalWidth(), 92 * 2}, Black);
    EXPECT_GT(second.Width(), 0) << "the second line starts one line height lower";
    EXPECT_EQ(LitBox(c, {0, 92 * 2, c.PhysicalWidth(), c.PhysicalHeight()}, Black).Width(), 0);

    Canvas w(2, res.Path());
    const std::string text = "a long line of words that cannot fit in the narrow box";
    w.DrawText(text, {200, 10, 330, 340}, DisplayFont30, White, TextAlign::WrapCenter);
    int lines = 0;
    // Each step looks at one line's band of 30 logical rows, starting at the top of the text
    // rectangle. Bands without lit pixels are passed over, so lines counts those that hold text.
    for (int top = 10; top < 340; top += 30) {
        const Rect band = LitBox(w, {0, top * 2, w.PhysicalWidth(), (top + 30) * 2}, Black);
        if (band.Width() == 0) continue;
        ++lines;
        EXPECT_GE(band.left, 200 * 2);
        EXPECT_LE(band.right, 330 * 2);
        EXPECT_NEAR(band.left + band.right, (200 + 330) * 2, 8) << "each line centred, line " << lines;
    }
    // A range instead of an exact count, since where the lines break depends on the widths of the
    // letters.
    EXPECT_GE(lines, 3);
    EXPECT_LE(lines, 6);
}

TEST_F(CanvasText, TextIsClippedToItsRectangle) {
    Canvas c(1, res.Path());
    c.FillRect({0, 0, ClientWidth, ClientHeight}, Blue);
    const Rect area{100, 100, 160, 120};
    // The rectangle is 20 high and the font 36, so even the first line is cut and the second falls
    // wholly outside. The black background is drawn too, and LitBox counts it against the blue, so
    // the check covers the fill as well as the letters.
    c.DrawText("Much too long for the box\nand a second line", area, DisplayFont36, White, TextAlign::Center, Black);
    const Rect changed = LitBox(c, WholeCanvas(c), Blue);
    EXPECT_GE(changed.left, area.left);
    EXPECT_GE(changed.top, area.top);
    EXPECT_LE(changed.right, area.right);
    EXPECT_LE(changed.bottom, area.bottom);
    EXPECT_GT(changed.Width(), 0);
}

TEST_F(CanvasText, OpaqueFillsTheLineCellTransparentKeepsTheBackground) {
    const Rect area{100, 100, 400, 200};
    Canvas opaque(1, res.Path());
    opaque.FillRect({0, 0, ClientWidth, ClientHeight}, Blue);
    // The fill colour differs from the blue beneath and from the white letters, so a pixel that
    // was missed shows up as blue.
    opaque.DrawText("Options", area, DisplayFont36, White, TextAlign::Left, Rgb{10, 20, 30});
    const Point size = opaque.MeasureText("Options", DisplayFont36);
    int cellPixels = 0;
    // One line cell is 36 rows high from the top of the area. The last measured column is left
    // out, which keeps rounding of the width from deciding the result.
    for (int y = 100; y < 136; ++y)
        for (int x = 100; x < 100 + size.x - 1; ++x) cellPixels += opaque.LogicalPixel(x, y) == Blue ? 0 : 1;
    EXPECT_EQ(cellPixels, (size.x - 1) * 36) << "the whole cell is covered";
    EXPECT_EQ(opaque.LogicalPixel(100, 137), Blue) << "below the one line";
    EXPECT_EQ(opaque.LogicalPixel(100 + size.x + 2, 110), Blue) << "right of the text";

    Canvas clear(1, res.Path());
    clear.FillRect({0, 0, ClientWidth, ClientHeight}, Blue);
    // Without a background argument only the letters are painted: the cell's corner stays blue,
    // and the check after it makes sure that something was drawn at all.
    clear.DrawText("Options", area, DisplayFont36, White, TextAlign::Left);
    EXPECT_EQ(clear.LogicalPixel(100, 100), Blue);
    EXPECT_GT(LitBox(clear, WholeCanvas(clear), Blue).Width(), 0);
}

TEST_F(CanvasText, RedrawingOpaqueTextInBlackErasesItCompletely) {
    for (const FontSpec& font : {DisplayFont36, DisplayFont30, PanelFont}) {
        Canvas canvas(2, res.Path());
        const Rect area{20, 20, 580, 120};
        canvas.DrawText("Jumping gypsy quay, Wigglet", area, font, White, TextAlign::Center, Black);
        // Without this, the later check for an empty canvas would also pass if the first drawing
        // had painted nothing.
        ASSERT_GT(LitBox(canvas, WholeCanvas(canvas), Black).Width(), 0);
        // The second drawing has to cover every pixel of the first, including soft edges and the
        // tails of letters such as j, p and y. Any part reaching outside the filled cell would
        // remain as a trace.
        canvas.DrawText("Jumping gypsy quay, Wigglet", area, font, Black, TextAlign::Center, Black);
        EXPECT_EQ(LitBox(canvas, WholeCanvas(canvas), Black).Width(), 0) << font.height;
    }
}

TEST_F(CanvasText, Latin1AccentsAreDrawnAsTheirLetters) {
    Canvas c(1, res.Path());
    const Point plain = c.MeasureText("Ete", PanelFont);
    // These are single Latin-1 bytes, not UTF-8. Nearly the same width as the plain letters shows
    // that each byte was taken as one letter.
    const Point accented = c.MeasureText("\xC9t\xE9", PanelFont);
    EXPECT_NEAR(accented.x, plain.x, 2);
    c.DrawText("\xC9t\xE9 \xFF", {10, 10, 200, 40}, PanelFont, White, TextAlign::Left);
    const Rect lit = Lit(c);
    EXPECT_GT(lit.Width(), plain.x);
    EXPECT_LT(lit.top, 14) << "the accents reach above the capital's height";
}

TEST_F(CanvasText, MissingDisplayFaceFallsBackToASubstitute) {
    TempResourceDir empty;
    // This folder holds no font at all; the fixture's own folder, which may have the display face,
    // is left unused.
    Canvas c(1, empty.Path());
    c.DrawText("Quit", {0, 0, 200, 40}, DisplayFont36, White, TextAlign::Left);
    EXPECT_GT(Lit(c).Width(), 10);
    // The line height is that of the font asked for, whichever face was found, so the layout does
    // not depend on it.
    EXPECT_EQ(c.MeasureText("Quit", DisplayFont36).y, 36);
}

TEST_F(CanvasText, FontHeightsScaleWithTheCanvas) {
    for (const FontSpec& font : {DisplayFont72, DisplayFont48, DisplayFont36, DisplayFont30, PanelFont}) {
        Canvas one(1, res.Path());
        Canvas three(3, res.Path());
        const Point a = one.MeasureText("Practice Mode", font);
        const Point b = three.MeasureText("Practice Mode", font);
        // A font with no positive height of its own is expected to measure 16.
        EXPECT_EQ(a.y, font.height > 0 ? font.height : 16);
        EXPECT_EQ(b.y, a.y);
        // Measurements come back in logical pixels, so scale 3 gives nearly the same width. The
        // tolerance grows with the text: a width of 200 allows 1 + 200 / 25 = 9.
        EXPECT_NEAR(b.x, a.x, 1 + a.x / 25);
        if (font.width > 0) {
            // The text has 13 characters, and the tolerance is a quarter of the expected width: a
            // font width of 12 gives 156, within 39. A width of 0 asks for none and is not
            // checked.
            EXPECT_NEAR(a.x, 13 * font.width, 13 * font.width / 4) << "about the requested width";
        }
    }
}

// ---- the same scene at scale 1 and 2 ----

Rgba DiskPaint(double x, double y) {
    // Cover is full up to 13 from the centre and gone at 14, so the rim fades over one logical
    // pixel: at 13.5 it is 0.5, giving alpha 128. The soft rim makes the comparison between scales
    // depend on blending.
    const double d = std::hypot(x - 16, y - 16);
    const double cover = std::clamp(14.0 - d, 0.0, 1.0);
    return {255, 128, 0, static_cast<Uint8>(std::lround(cover * 255))};
}

Rgba GradientPaint(double x, double y) {
    // Centres stay below 60 and 40, so red and green cannot exceed 255. Blue jumps from 200 to 40
    // along a diagonal, which gives the stretching a sharp edge as well as smooth ramps.
    return {static_cast<Uint8>(x * 255 / 60), static_cast<Uint8>(y * 255 / 40), static_cast<Uint8>((x + y) < 50 ? 200 : 40)};
}

void DrawScene(Canvas& c) {
    c.FillRect({0, 0, ClientWidth, ClientHeight}, Black);
    c.FillRect({350, 250, 590, 340}, Rgb{40, 40, 120});
    // The 34-pixel step leaves 2 pixels between the 32-pixel icons; the first is at (2, 2), the
    // last at (308, 70). They end above row 102, clear of the texts below.
    for (int col = 1; col <= 10; ++col)
        for (int row = 1; row <= 3; ++row) c.DrawIcon(PictureId{31235}, 34 * col - 32, 34 * row - 32);
    c.DrawBitmap(PictureId{160}, 400, 10);
    // 59 x 39 source pixels onto 230 x 140 is not a whole factor, so the stretching has to deal
    // with fractions of a pixel.
    c.StretchBitmap(PictureId{160}, {360, 60, 590, 200}, {0, 0, 59, 39});
    c.DrawText("Level Mode", {10, 120, 330, 160}, DisplayFont36, Rgb{255, 128, 0}, TextAlign::Center);
    c.DrawText("Versus", {10, 160, 330, 200}, DisplayFont30, Rgb{0, 255, 0}, TextAlign::Left, Rgb{0, 0, 0});
    c.DrawText("Score: 1234", {10, 200, 330, 220}, PanelFont, White, TextAlign::Right);
    c.DrawText("Finishing the level without any Singles doubles your level score!", {10, 230, 330, 340}, DisplayFont30,
               Rgb{255, 255, 0}, TextAlign::WrapCenter);
}

TEST(CanvasScale, ScaleTwoDownscaledMatchesScaleOne) {
    TempResourceDir res;
    res.CopyDisplayFace();
    // Both sets go into the same folder, under art/s1 and art/s2, so each canvas can have pictures
    // of its own scale.
    for (int s : {1, 2}) {
        res.WritePicture("icon_", 31235, s, 32, 32, DiskPaint);
        res.WritePicture("bmp_", 160, s, 60, 40, GradientPaint);
    }
    Canvas one(1, res.Path());
    Canvas two(2, res.Path());
    DrawScene(one);
    DrawScene(two);

    double difference = 0;
    for (int y = 0; y < ClientHeight; ++y)
        for (int x = 0; x < ClientWidth; ++x) {
            // Four physical pixels of the larger canvas make one logical pixel. Their sums are
            // divided by 4.0, not 4, to keep the fractions.
            int sum[3] = {0, 0, 0};
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    const Rgb p = two.PhysicalPixel(2 * x + dx, 2 * y + dy);
                    sum[0] += p.r, sum[1] += p.g, sum[2] += p.b;
                }
            const Rgb q = one.LogicalPixel(x, y);
            difference += std::abs(sum[0] / 4.0 - q.r) + std::abs(sum[1] / 4.0 - q.g) + std::abs(sum[2] / 4.0 - q.b);
        }
    // The total holds three channels for each logical pixel, hence the division by 3. An average
    // tolerates small differences along edges but not a misplaced or missing part of the scene.
    EXPECT_LT(difference / (ClientWidth * ClientHeight * 3), 1.5) << "mean absolute difference per channel";

    // Each text lands in the same logical place.
    for (const Rect& area : {Rect{10, 120, 330, 160}, Rect{10, 160, 330, 200}, Rect{10, 200, 330, 220}, Rect{10, 230, 330, 340}}) {
        // These rectangles repeat those of DrawScene and have to change along with it. Nothing
        // else in the scene is drawn inside them, so the lit box is that of the text alone.
        const Rect a = LitBox(one, area, Black);
        const Rect b = LitBox(two, {area.left * 2, area.top * 2, area.right * 2, area.bottom * 2}, Black);
        SCOPED_TRACE(area.top);
        EXPECT_NEAR(b.left / 2.0, a.left, 2);
        EXPECT_NEAR(b.right / 2.0, a.right, 2);
        EXPECT_NEAR(b.top / 2.0, a.top, 2);
        EXPECT_NEAR(b.bottom / 2.0, a.bottom, 2);
    }
}

}  // namespace
}  // namespace kobble
