// Tests of the canvas's ellipses, pixel by pixel against the inside and
// outline rule.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pixels.h"
#include "platform/canvas/bitmap.h"

namespace orvandel {
namespace {

using test::DamageLog;

// Pixel centres in the ellipse through the box's outer edges, tested one by
// one in doubled coordinates: (u/W)^2 + (v/H)^2 <= 1.
bool Inside(const TRect& box, std::int64_t x, std::int64_t y) {
    using Wide = __int128;
    const Wide w = box.Width();
    const Wide h = box.Height();
    if (w <= 0 || h <= 0) return false;
    const Wide u = 2 * Wide(x) - (Wide(box.Left) + box.Right - 1);
    const Wide v = 2 * Wide(y) - (Wide(box.Top) + box.Bottom - 1);
    return u * u * h * h + v * v * w * w <= w * w * h * h;
}

bool InInterior(const TRect& box, std::int64_t x, std::int64_t y) {
    return Inside(box, x, y) && Inside(box, x - 1, y) && Inside(box, x + 1, y) &&
           Inside(box, x, y - 1) && Inside(box, x, y + 1);
}

TRect Grown(const TRect& box, int by) {
    return {box.Left - by, box.Top - by, box.Right + by, box.Bottom + by};
}

// What a pen of the given width and a solid brush should leave at each pixel.
TColor Expected(const TRect& box, int penWidth, bool fill, int x, int y) {
    if (box.IsEmpty()) return clBlack;
    const int grow = (penWidth - 1) / 2;
    const TRect inner = Grown(box, -(penWidth - 1 - grow));
    if (InInterior(inner, x, y)) return fill ? clBlue : clBlack;
    return Inside(Grown(box, grow), x, y) ? clRed : clBlack;
}

void DrawEllipse(TBitmap& bitmap, const TRect& box, int penWidth, TBrushStyle style) {
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen = {clRed, penWidth};
    canvas.Brush = {clBlue, style};
    canvas.Ellipse(box);
}

TEST(Ellipse, FiveByFiveBoxGivesATwentyOnePixelDot) {
    TBitmap bitmap(7, 7);
    DrawEllipse(bitmap, {1, 1, 6, 6}, 1, TBrushStyle::bsSolid);
    EXPECT_EQ(test::Picture(bitmap, {{clBlack, '.'}, {clRed, 'P'}, {clBlue, 'B'}}),
              (std::vector<std::string>{".......", "..PPP..", ".PBBBP.", ".PBBBP.", ".PBBBP.",
                                        "..PPP..", "......."}));
}

TEST(Ellipse, ClearBrushLeavesTheInsideAlone) {
    TBitmap bitmap(7, 7);
    DrawEllipse(bitmap, {1, 1, 6, 6}, 1, TBrushStyle::bsClear);
    EXPECT_EQ(test::Picture(bitmap, {{clBlack, '.'}, {clRed, 'P'}}),
              (std::vector<std::string>{".......", "..PPP..", ".P...P.", ".P...P.", ".P...P.",
                                        "..PPP..", "......."}));
}

TEST(Ellipse, DiscCoversItsBoxWithoutRightColumnAndBottomRow) {
    TBitmap bitmap(1001, 1001);
    DrawEllipse(bitmap, {20, 20, 981, 981}, 1, TBrushStyle::bsSolid);
    EXPECT_EQ(test::BoundsOfAllBut(bitmap, clBlack), (TRect{20, 20, 981, 981}));
    for (int along = 20; along <= 980; ++along) {
        EXPECT_NE(bitmap.Pixel(along, 500), clBlack) << along;
        EXPECT_NE(bitmap.Pixel(500, along), clBlack) << along;
    }
}

struct RingCase {
    const char* Name;
    int Size;
    TRect Box;
    int PenWidth;
    TRect Painted;
};

// A wide pen grows the shape by (w-1)/2 outwards and stays w pixels thick.
TEST(Ellipse, WidePenRingStaysInsideTheGrownBox) {
    const RingCase cases[] = {
        {"lens", 201, {100 - 58, 100 - 58, 100 + 59, 100 + 59}, 5, {40, 40, 161, 161}},
        {"ring", 105, {10, 10, 95, 95}, 4, {9, 9, 96, 96}},
        {"thin", 105, {10, 10, 95, 95}, 1, {10, 10, 95, 95}},
        {"two", 105, {10, 10, 95, 95}, 2, {10, 10, 95, 95}},
        {"three", 105, {10, 10, 95, 95}, 3, {9, 9, 96, 96}},
    };
    for (const RingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap bitmap(c.Size, c.Size);
        DrawEllipse(bitmap, c.Box, c.PenWidth, TBrushStyle::bsSolid);
        EXPECT_EQ(test::BoundsOfAllBut(bitmap, clBlack), c.Painted);
        const int middle = static_cast<int>((c.Box.Top + c.Box.Bottom - 1) / 2);
        int thickness = 0;
        for (int x = c.Painted.Left; bitmap.Pixel(x, middle) == clRed; ++x) ++thickness;
        EXPECT_EQ(thickness, c.PenWidth);
    }
}

// Small and odd shapes, boxes partly off the surface, and boxes at the far
// reaches of the coordinate range whose edges still cross the surface.
const TRect kShapes[] = {
    {10, 10, 15, 15},
    {3, 4, 11, 9},
    {20, 5, 21, 30},
    {30, 2, 32, 12},
    {40, 1, 43, 3},
    {-5, -7, 20, 18},
    {40, 30, 90, 80},
    {-100000, -99980, 40, 100020},
    {-99968, -199976, 100032, 24},
    {-32768, -32768, 32768, 32768},
    {-32768, 20, 32760, 21},
    {5, 5, 5, 30},
    {200, 200, 300, 300},
    {100000, 100000, 100005, 100005},
    {-100005, -100005, -100000, -100000},
};

// One canvas draws them all in turn, so its kept rows must follow each change
// of box and pen.
TEST(Ellipse, EveryPixelFollowsTheInsideAndOutlineRule) {
    TBitmap bitmap(64, 48);
    DamageLog damage;
    damage.Attach(bitmap.Canvas());
    for (const TRect& box : kShapes) {
        for (int penWidth = 1; penWidth <= 5; ++penWidth) {
            for (const bool fill : {true, false}) {
                SCOPED_TRACE("box " + std::to_string(box.Left) + "," + std::to_string(box.Top) +
                             "," + std::to_string(box.Right) + "," + std::to_string(box.Bottom) +
                             " pen " + std::to_string(penWidth) + (fill ? " solid" : " clear"));
                bitmap.Canvas().Brush.Color = clBlack;
                bitmap.Canvas().FillRect(bitmap.Canvas().ClipRect());
                damage.Boxes.clear();
                DrawEllipse(bitmap, box, penWidth,
                            fill ? TBrushStyle::bsSolid : TBrushStyle::bsClear);
                int wrong = 0;
                for (int y = 0; y < 48; ++y)
                    for (int x = 0; x < 64; ++x)
                        if (bitmap.Pixel(x, y) != Expected(box, penWidth, fill, x, y)) ++wrong;
                EXPECT_EQ(wrong, 0);
                const TRect painted = test::BoundsOfAllBut(bitmap, clBlack);
                EXPECT_EQ(damage.Boxes, painted.IsEmpty() ? std::vector<TRect>{}
                                                          : std::vector<TRect>{painted});
            }
        }
    }
}

}  // namespace
}  // namespace orvandel
