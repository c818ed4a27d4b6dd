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

void Paint(TBitmap& bitmap, TColor pen, TColor brush, int width) {
    bitmap.Canvas().Pen = {pen, width};
    bitmap.Canvas().Brush = {brush, TBrushStyle::bsSolid};
}

struct BatchCase {
    int width;
    int height;
    int penWidth;
    TColor brush;  // equal to the pen's colour or not
};

class EllipseBatch : public ::testing::TestWithParam<BatchCase> {};

TEST_P(EllipseBatch, LeavesThePixelsOfEllipsesDrawnOneByOne) {
    const BatchCase& c = GetParam();
    const auto corners = ScatteredCorners(7, 400);
    TBitmap batch(150, 120);
    TBitmap single(150, 120);
    for (TBitmap* b : {&batch, &single}) Paint(*b, 0x3366CC, c.brush, c.penWidth);
    DamageLog damage;
    damage.Attach(batch.Canvas());
    batch.Canvas().Ellipses(c.width, c.height, corners);
    for (const TPoint& at : corners) single.Canvas().Ellipse(at.X, at.Y, at.X + c.width, at.Y + c.height);
    EXPECT_EQ(batch.Image(), single.Image());
    ASSERT_EQ(damage.Boxes.size(), 1u);
    EXPECT_EQ(damage.Boxes[0], test::BoundsOfAllBut(batch, clBlack));
}

INSTANTIATE_TEST_SUITE_P(Shapes, EllipseBatch,
                         ::testing::Values(BatchCase{5, 5, 1, 0x3366CC}, BatchCase{5, 5, 3, 0x3366CC},
                                           BatchCase{5, 5, 1, clWhite}, BatchCase{9, 4, 2, 0x3366CC},
                                           BatchCase{70, 11, 1, 0x3366CC}));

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
        batch.Canvas().CopyBoxes(source.Canvas(), size, size, corners);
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
    const PixelMask mask = UnionOfShapes(130, 40, shape, corners);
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
        mask.ForEachSet(
            y, [&](std::int64_t x) { row[x] = true; },
            [&](std::int64_t first, std::int64_t count) {
                for (std::int64_t x = first; x < first + count; ++x) row[x] = true;
            });
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
}

}  // namespace
}  // namespace orvandel
