// Tests of the bitmap and the canvas's pixels, fills, copies and damage, and
// of the colour and rectangle conversions.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/range_error.h"
#include "pixels.h"
#include "platform/canvas/bitmap.h"
#include "platform/canvas/qt_rect.h"

namespace orvandel {
namespace {

using test::DamageLog;

// A TColor keeps red in its lowest byte, QRgb in its third. 0x123456 is blue 0x12, green 0x34 and
// red 0x56, so it becomes 0xFF563412 with opaque alpha, and the way back drops the alpha.
TEST(Color, ConvertsBetweenBgrAndQtRgb) {
    EXPECT_EQ(ToQRgb(clRed), 0xFFFF0000u);
    EXPECT_EQ(ToQRgb(clBlue), 0xFF0000FFu);
    EXPECT_EQ(ToQRgb(0x123456), 0xFF563412u);
    EXPECT_EQ(FromQRgb(0xFF563412u), 0x123456u);
}

TEST(Rect, RightAndBottomAreExclusiveAlsoWhenMeetingQRect) {
    const TRect r{2, 3, 7, 5};
    EXPECT_EQ(r.Width(), 5);
    EXPECT_EQ(r.Height(), 2);
    EXPECT_TRUE(r.Contains(6, 4));
    EXPECT_FALSE(r.Contains(7, 4));
    EXPECT_FALSE(r.Contains(6, 5));
    EXPECT_TRUE((TRect{4, 4, 4, 9}).IsEmpty());
    // QRect built from two points includes the second one, so the exclusive corner (7, 5) must
    // become (6, 4).
    EXPECT_EQ(ToQRect(r), QRect(QPoint(2, 3), QPoint(6, 4)));
}

TEST(Bitmap, StartsBlackWithDefaultPenAndBrush) {
    TBitmap bitmap(3, 2);
    EXPECT_EQ(bitmap.Image().format(), QImage::Format_RGB32);
    EXPECT_EQ(test::PixelsOf(bitmap, clBlack).size(), 6u);
    EXPECT_EQ(bitmap.Canvas().Pen.Color, clBlack);
    EXPECT_EQ(bitmap.Canvas().Pen.Width, 1);
    EXPECT_EQ(bitmap.Canvas().Brush.Color, clWhite);
    EXPECT_EQ(bitmap.Canvas().Brush.Style, TBrushStyle::bsSolid);
}

TEST(Bitmap, SetSizeDiscardsPixelsAndKeepsTheCanvasSettings) {
    TBitmap bitmap(2, 2);
    bitmap.Canvas().Brush.Color = clYellow;
    bitmap.Canvas().FillRect({0, 0, 2, 2});
    bitmap.SetSize(5, 4);
    EXPECT_EQ(bitmap.Width(), 5);
    EXPECT_EQ(bitmap.Canvas().Height(), 4);
    EXPECT_EQ(test::PixelsOf(bitmap, clBlack).size(), 20u);
    // The brush isn't set again: yellow here shows that the canvas kept its settings. (4, 3) also
    // lies outside the old 2 x 2 surface, so the canvas must be painting into the new pixels.
    bitmap.Canvas().FillRect({4, 3, 5, 4});
    EXPECT_EQ(bitmap.Pixel(4, 3), clYellow);
}

TEST(Pixel, OutsideTheSurfaceRaisesRangeError) {
    TBitmap bitmap(4, 3);
    // Each pair is one step past a single edge while its other coordinate is valid, so every bound
    // is tested by itself.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{-1, 0}, {4, 0}, {0, 3}, {0, -1}})
        EXPECT_THROW(bitmap.Pixel(x, y), RangeError) << x << "," << y;
    EXPECT_NO_THROW(bitmap.Pixel(3, 2));
}

// FillRect paints the brush colour even under bsClear. {1, 1, 4, 3} covers columns 1 to 3 and rows
// 1 to 2.
TEST(FillRect, ExcludesRightColumnAndBottomRowWhateverTheBrushStyle) {
    for (const TBrushStyle style : {TBrushStyle::bsSolid, TBrushStyle::bsClear}) {
        TBitmap bitmap(6, 5);
        bitmap.Canvas().Brush = {clWhite, style};
        bitmap.Canvas().FillRect({1, 1, 4, 3});
        EXPECT_EQ(test::Picture(bitmap, {{clBlack, '.'}, {clWhite, '#'}}),
                  (std::vector<std::string>{"......", ".###..", ".###..", "......", "......"}));
    }
}

// Painted is both the bounds of the changed pixels and the one damage box expected; an empty
// Painted means no report at all.
struct FillCase {
    TRect Fill;
    TRect Painted;
};

// The last three boxes paint nothing: one starts at column 8, just past the surface, one has no
// width, and one has its corners swapped, which FillRect doesn't put right.
TEST(FillRect, ClipsFarCoordinatesAndReportsTheClippedBox) {
    const FillCase cases[] = {
        {{-100000, -100000, 100000, 2}, {0, 0, 8, 2}},
        {{-32768, 3, 32768, 32768}, {0, 3, 8, 6}},
        {{7, -5, 100000, 100000}, {7, 0, 8, 6}},
        {{8, 0, 100000, 6}, {}},
        {{3, 3, 3, 5}, {}},
        {{5, 4, 2, 1}, {}},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Fill.Left) + "," + std::to_string(c.Fill.Top));
        TBitmap bitmap(8, 6);
        DamageLog damage;
        damage.Attach(bitmap.Canvas());
        bitmap.Canvas().FillRect(c.Fill);
        // The default brush is white on a black bitmap, so whatever FillRect touched differs from
        // clBlack.
        EXPECT_EQ(test::BoundsOfAllBut(bitmap, clBlack), c.Painted);
        EXPECT_EQ(damage.Boxes, c.Painted.IsEmpty() ? std::vector<TRect>{}
                                                   : std::vector<TRect>{c.Painted});
    }
}

// Every pixel of the source different, so a shifted copy shows.
TColor Tag(int x, int y) { return static_cast<TColor>(0x10000 + (x << 8) + y); }

// Relies on FillRect's exclusive edges to paint single pixels. Tag(2, 3) is 0x10203, and the
// 0x10000 keeps even Tag(0, 0) apart from the black of an untouched pixel. The brush is left at
// the last tag.
void Tagged(TBitmap& bitmap) {
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x) {
            bitmap.Canvas().Brush.Color = Tag(x, y);
            bitmap.Canvas().FillRect({x, y, x + 1, y + 1});
        }
}

// The two boxes may differ in size. Nothing is stretched: the smaller width and the smaller height
// count, measured from both top left corners.
struct CopyCase {
    TRect Dest;
    TRect Source;
};

// With Dest {-2, -1, 3, 4} and Source {0, 0, 5, 5}, pixel (0, 0) must receive source pixel (2, 1),
// and the damage is {0, 0, 3, 4}. Clipping one box has to move the other along with it.
TEST(CopyRect, CopiesOneToOneClippedToBothSurfaces) {
    const CopyCase cases[] = {
        {{1, 1, 4, 3}, {0, 0, 3, 2}},
        {{-2, -1, 3, 4}, {0, 0, 5, 5}},
        {{4, 3, 9, 9}, {-2, -3, 3, 3}},
        {{-1, 3, 3, 7}, {1, -2, 5, 2}},
        {{0, 0, 7, 6}, {-100000, -100000, 100000, 100000}},
        {{-100000, -32768, 100000, 32768}, {-100000, -32768, 100000, 32768}},
        {{2, 2, 9, 4}, {3, 0, 5, 9}},
        {{0, 0, 7, 6}, {5, 5, 12, 11}},
        {{0, 0, 7, 6}, {6, 0, 9, 3}},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Dest.Left) + "," + std::to_string(c.Dest.Top) + " from " +
                     std::to_string(c.Source.Left) + "," + std::to_string(c.Source.Top));
        TBitmap source(6, 5);
        Tagged(source);
        TBitmap dest(7, 6);
        DamageLog damage;
        damage.Attach(dest.Canvas());
        dest.Canvas().CopyRect(c.Dest, source.Canvas(), c.Source);

        const std::int64_t w = std::min(c.Dest.Width(), c.Source.Width());
        const std::int64_t h = std::min(c.Dest.Height(), c.Source.Height());
        // Starts inside out, so the first copied pixel sets all four edges, and it still counts as
        // empty if none is copied.
        TRect changed{7, 6, 0, 0};
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 7; ++x) {
                const std::int64_t sx = x - c.Dest.Left + c.Source.Left;
                const std::int64_t sy = y - c.Dest.Top + c.Source.Top;
                // The comparisons with w and h bound only the right and bottom; Contains supplies
                // the left and top.
                const bool copied = x - c.Dest.Left < w && y - c.Dest.Top < h &&
                                    c.Dest.Contains(x, y) && sx >= 0 && sx < 6 && sy >= 0 && sy < 5;
                const TColor want =
                    copied ? Tag(static_cast<int>(sx), static_cast<int>(sy)) : clBlack;
                EXPECT_EQ(dest.Pixel(x, y), want) << x << "," << y;
                if (copied)
                    changed = {std::min(changed.Left, x), std::min(changed.Top, y),
                               std::max(changed.Right, x + 1), std::max(changed.Bottom, y + 1)};
            }
        EXPECT_EQ(damage.Boxes,
                  changed.IsEmpty() ? std::vector<TRect>{} : std::vector<TRect>{changed});
    }
}

// Shifts of both signs are needed because a plain pixel loop fails in one direction only. Going
// forwards with shift 2, (2, 2) would take Tag(0, 0) first and then hand it on to (4, 4), which
// should get Tag(2, 2).
TEST(CopyRect, OverlappingCopyWithinOneCanvasReadsTheOriginalPixels) {
    for (const int shift : {-2, -1, 1, 2}) {
        SCOPED_TRACE(shift);
        TBitmap bitmap(6, 6);
        Tagged(bitmap);
        bitmap.Canvas().CopyRect({shift, shift, 6 + shift, 6 + shift}, bitmap.Canvas(),
                                 {0, 0, 6, 6});
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x) {
                const int sx = x - shift;
                const int sy = y - shift;
                const bool moved = sx >= 0 && sx < 6 && sy >= 0 && sy < 6;
                // Pixels whose source would lie off the surface keep their own tag.
                EXPECT_EQ(bitmap.Pixel(x, y), moved ? Tag(sx, sy) : Tag(x, y)) << x << "," << y;
            }
    }
}

TEST(Draw, CopiesTheWholeBitmapClipped) {
    TBitmap stamp(3, 2);
    Tagged(stamp);
    // On the 5 x 4 surface, (4, 3) leaves only the stamp's first pixel visible, and (-2, 3) only
    // its pixel (2, 0). The two far positions must leave the bitmap black.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {1, 1}, {-1, -1}, {4, 3}, {-100000, 0}, {32768, 32768}, {-2, 3}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        TBitmap bitmap(5, 4);
        bitmap.Canvas().Draw(x, y, stamp);
        for (int py = 0; py < 4; ++py)
            for (int px = 0; px < 5; ++px) {
                const std::int64_t sx = std::int64_t{px} - x;
                const std::int64_t sy = std::int64_t{py} - y;
                const bool covered = sx >= 0 && sx < 3 && sy >= 0 && sy < 2;
                EXPECT_EQ(bitmap.Pixel(px, py),
                          covered ? Tag(static_cast<int>(sx), static_cast<int>(sy)) : clBlack);
            }
    }
}

// Boxes arrive in call order, and MoveTo adds none. The level line is black on black, so damage
// follows what is painted, not whether a colour changes.
TEST(Damage, EachPrimitiveReportsItsClippedBoxOnce) {
    TBitmap bitmap(10, 8);
    TBitmap stamp(4, 4);
    DamageLog damage;
    damage.Attach(bitmap.Canvas());
    TCanvas& canvas = bitmap.Canvas();
    canvas.FillRect({-5, -5, 3, 2});
    canvas.MoveTo(-20, 6);
    canvas.LineTo(20, 6);
    // Width 3 reaches one pixel to each side: the line at x = 8 covers columns 7 to 9, and the
    // ellipse's box grows to {6, 4, 13, 11} before it is clipped.
    canvas.Pen.Width = 3;
    canvas.MoveTo(8, -1);
    canvas.LineTo(8, 100);
    canvas.Ellipse(7, 5, 12, 10);
    canvas.Draw(-1, 6, stamp);
    EXPECT_EQ(damage.Boxes, (std::vector<TRect>{{0, 0, 3, 2},
                                                {0, 6, 10, 7},
                                                {7, 0, 10, 8},
                                                {6, 4, 10, 8},
                                                {0, 6, 3, 8}}));
}

}  // namespace
}  // namespace orvandel
