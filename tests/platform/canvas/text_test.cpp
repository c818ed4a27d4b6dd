// Tests of fonts and of text drawn on the canvas.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>

#include "pixels.h"
#include "platform/canvas/bitmap.h"
#include "platform/canvas/font.h"

namespace orvandel {
namespace {

using test::DamageLog;

// Checks how a TFont turns into a QFont, and what TextWidth and TextOut do on small bitmaps. The
// drawing tests set the canvas's font and brush, draw, then read the pixels back and compare them
// with a cell that starts at the text position, is TextWidth wide and 20 pixels high. A damage
// listener has to be attached before the drawing whose boxes are checked.
TFont Arial(int height) {
    TFont font;
    font.Name = "Arial";
    font.Height = height;
    return font;
}

TEST(Font, ArialResolvesToLiberationSansWithTheAskedCellHeight) {
    for (const char* name : {"Arial", "arial"}) {
        TFont font = Arial(20);
        font.Name = name;
        const QFont qt = ToQFont(font);
        EXPECT_EQ(QFontInfo(qt).family(), "Liberation Sans") << name;
        // A positive height covers ascent plus descent, so the pixel size comes out smaller: 18
        // for a cell of 20.
        EXPECT_EQ(qt.pixelSize(), 18);
        const QFontMetrics metrics(qt);
        EXPECT_EQ(metrics.ascent() + metrics.descent(), 20);
    }
}

TEST(Font, NegativeHeightIsThePixelSizeAndBoldCarriesOver) {
    TFont font = Arial(-13);
    font.Bold = true;
    const QFont qt = ToQFont(font);
    EXPECT_EQ(qt.pixelSize(), 13);
    EXPECT_TRUE(qt.bold());
}

TEST(TextWidth, GrowsWithTheText) {
    TBitmap bitmap(1, 1);
    bitmap.Canvas().Font = Arial(20);
    const int one = bitmap.Canvas().TextWidth("n");
    EXPECT_GT(one, 0);
    EXPECT_GT(bitmap.Canvas().TextWidth("n = 7"), one);
    EXPECT_EQ(bitmap.Canvas().TextWidth(""), 0);
}

TEST(TextOut, PaintsDarkGlyphsInsideTheCellAndReportsThem) {
    TBitmap bitmap(120, 40);
    TCanvas& canvas = bitmap.Canvas();
    canvas.FillRect({0, 0, 120, 40});
    canvas.Font = Arial(20);
    canvas.Brush.Style = TBrushStyle::bsClear;
    // Attached only after the white fill, so that the single box expected below can only be the
    // text's.
    DamageLog damage;
    damage.Attach(canvas);
    canvas.TextOut(10, 8, "n = 7");

    const TRect cell{10, 8, 10 + canvas.TextWidth("n = 7"), 28};
    int dark = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x) {
            const TColor c = bitmap.Pixel(x, y);
            if (c == clWhite) continue;
            // Glyph edges may reach one pixel past the cell at the left and right, but not above
            // or below it.
            const TRect overhang{cell.Left - 1, cell.Top, cell.Right + 1, cell.Bottom};
            EXPECT_TRUE(overhang.Contains(x, y)) << x << "," << y;
            if ((c & 0xFF) < 0x40) ++dark;
        }
    EXPECT_GT(dark, 20);
    ASSERT_EQ(damage.Boxes.size(), 1u);
    const TRect painted = test::BoundsOfAllBut(bitmap, clWhite);
    // The intersection equals the painted box only if the reported box contains it; a larger
    // report passes too.
    EXPECT_EQ(Intersection(damage.Boxes[0], painted), painted);
}

TEST(TextOut, SolidBrushFillsTheCellFirst) {
    TBitmap bitmap(120, 40);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Font = Arial(20);
    canvas.Font.Color = clRed;
    canvas.Brush = {clYellow, TBrushStyle::bsSolid};
    canvas.TextOut(10, 8, "7");
    const int width = canvas.TextWidth("7");
    EXPECT_EQ(test::BoundsOfAllBut(bitmap, clBlack), (TRect{10, 8, 10 + width, 28}));
    EXPECT_EQ(bitmap.Pixel(10, 8), clYellow);
    EXPECT_EQ(bitmap.Pixel(10 + width - 1, 27), clYellow);
    EXPECT_FALSE(test::PixelsOf(bitmap, clRed).empty());
}

TEST(TextOut, FarOffTextCostsNothing) {
    TBitmap bitmap(20, 20);
    DamageLog damage;
    damage.Attach(bitmap.Canvas());
    // The last two positions lie at the limits of int, where adding a width or height to INT_MAX -
    // 3 would overflow.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{
             {-100000, 5}, {5, 100000}, {INT_MAX - 3, INT_MAX - 3}, {INT_MIN, INT_MIN}})
        bitmap.Canvas().TextOut(x, y, "far");
    EXPECT_TRUE(damage.Boxes.empty());
    EXPECT_EQ(test::PixelsOf(bitmap, clBlack).size(), 400u);
}

}  // namespace
}  // namespace orvandel
