#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/bitmap.h"
#include "platform/pixel_mask.h"
#include "pixels.h"

namespace orvandel {
namespace {

using test::DamageLog;

// Corners scattered over a 150 x 120 surface and past its edges, with many
// overlaps and a few far outside.
std::vector<TPoint> ScatteredCorners(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> x(-12, 160);
    std::uniform_int_distribution<int> y(-12, 130);
    std::vector<TPoint> corners;
    for (int i = 0; i < count; ++i) corners.push_back({x(random), y(random)});
    corners.push_back({-40000, 50});
    corners.push_back({70, 40000});
    return corners;
}

PlacementMask MaskOf(const std::vector<TPoint>& points, int width, int height, int margin) {
    PlacementMask mask(width, height, margin);
    for (const TPoint& point : points) mask.Add(point);
    return mask;
}

void Paint(TBitmap& bitmap, TColor pen, TColor brush, int width) {
    bitmap.Canvas().Pen = {pen, width};
    bitmap.Canvas().Brush = {brush, TBrushStyle::bsSolid};
}

struct BatchCase {
    int width;
    int height;
    int penWidth;
};

// Stamps one ellipse of the case's size at every corner and draws the same
// ellipses one by one on a second surface: the pixels must agree, and the
// stamp reports one damage box around all it painted.
void ExpectStampAsEllipsesOneByOne(const BatchCase& c, const std::vector<TPoint>& corners) {
    TBitmap stamped(150, 120);
    TBitmap single(150, 120);
    for (TBitmap* b : {&stamped, &single}) Paint(*b, 0x3366CC, 0x3366CC, c.penWidth);
    DamageLog damage;
    damage.Attach(stamped.Canvas());
    stamped.Canvas().StampEllipses(c.width, c.height, MaskOf(corners, 150, 120, 80));
    for (const TPoint& at : corners) single.Canvas().Ellipse(at.X, at.Y, at.X + c.width, at.Y + c.height);
    EXPECT_EQ(stamped.Image(), single.Image());
    ASSERT_EQ(damage.Boxes.size(), 1u);
    EXPECT_EQ(damage.Boxes[0], test::BoundsOfAllBut(stamped, clBlack));
}

class EllipseBatch : public ::testing::TestWithParam<BatchCase> {};

TEST_P(EllipseBatch, StampLeavesThePixelsOfOneColouredEllipsesDrawnOneByOne) {
    ExpectStampAsEllipsesOneByOne(GetParam(), ScatteredCorners(7, 400));
}

// So few that they cover less than a quarter of the surface: painted one by
// one rather than as a union, across the edges too.
TEST_P(EllipseBatch, StampOfFewEllipsesLeavesThePixelsOfEllipsesDrawnOneByOne) {
    ExpectStampAsEllipsesOneByOne(GetParam(), ScatteredCorners(5, 12));
}

TEST_P(EllipseBatch, EllipsesDrawInTurnWithOutlineAndFillApart) {
    const BatchCase& c = GetParam();
    const auto corners = ScatteredCorners(9, 200);
    TBitmap batch(150, 120);
    TBitmap single(150, 120);
    for (TBitmap* b : {&batch, &single}) Paint(*b, 0x3366CC, clWhite, c.penWidth);
    batch.Canvas().Ellipses(c.width, c.height, corners);
    for (const TPoint& at : corners) single.Canvas().Ellipse(at.X, at.Y, at.X + c.width, at.Y + c.height);
    EXPECT_EQ(batch.Image(), single.Image());
}

INSTANTIATE_TEST_SUITE_P(Shapes, EllipseBatch,
                         ::testing::Values(BatchCase{5, 5, 1}, BatchCase{5, 5, 3}, BatchCase{9, 4, 2},
                                           BatchCase{70, 11, 1}));

TEST(CopyBoxes, CopiesTheUnionOfTheBoxesAsCopyRectDoesOneByOne) {
    TBitmap source(150, 120);
    source.Canvas().Brush.Color = 0x123456;
    source.Canvas().FillRect({0, 0, 150, 120});
    source.Canvas().Pen.Color = clWhite;
    for (int x = 0; x < 150; x += 3) {
        source.Canvas().MoveTo(x, 0);
        source.Canvas().LineTo(149 - x, 120);
    }
    for (const int size : {5, 66}) {
        const auto corners = ScatteredCorners(11, 300);
        TBitmap batch(140, 125);
        TBitmap single(140, 125);
        DamageLog damage;
        damage.Attach(batch.Canvas());
        batch.Canvas().CopyBoxes(source.Canvas(), size, size, MaskOf(corners, 140, 125, size));
        for (const TPoint& at : corners) {
            const TRect box{at.X, at.Y, at.X + size, at.Y + size};
            single.Canvas().CopyRect(box, source.Canvas(), box);
        }
        EXPECT_EQ(batch.Image(), single.Image()) << size;
        ASSERT_EQ(damage.Boxes.size(), 1u);
    }
}

TEST(UnionOfShapes, SpreadsShapesAcrossWordBoundariesAndClipsAtTheEdges) {
    // A 70-wide row over a 1-wide row, an empty one and a short one, placed
    // so that the shapes straddle 64-bit words, fill whole words and reach
    // past both edges of a 130-wide area.
    const std::vector<ShapeRow> shape{{0, 69}, {0, 0}, {1, 0}, {3, 5}};
    const std::vector<TPoint> corners{{-10, -1}, {60, 2}, {100, 4}, {127, 8}, {129, 30}, {0, 20}, {64, 20}};
    const PixelMask mask = UnionOfShapes(shape, 0, MaskOf(corners, 130, 40, 70));
    std::vector<std::vector<bool>> expected(40, std::vector<bool>(130, false));
    for (const TPoint& at : corners) {
        for (std::size_t j = 0; j < shape.size(); ++j) {
            for (std::int64_t k = shape[j].First; k <= shape[j].Last; ++k) {
                const std::int64_t x = at.X + k;
                const std::int64_t y = at.Y + static_cast<std::int64_t>(j);
                if (x >= 0 && x < 130 && y >= 0 && y < 40) expected[y][x] = true;
            }
        }
    }
    for (int y = 0; y < 40; ++y) {
        std::vector<bool> row(130, false);
        mask.ForEachRun(y, [&](std::int64_t first, std::int64_t count) {
            EXPECT_GT(count, 0);
            for (std::int64_t x = first; x < first + count; ++x) {
                EXPECT_FALSE(row[x]) << "pixel " << x << " of row " << y << " in two runs";
                row[x] = true;
            }
        });
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
}

}  // namespace
}  // namespace orvandel
