// Tests of the canvas's stamps and of the union of shapes, each against
// drawing the shapes one by one.
#include <random>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pixels.h"
#include "platform/canvas/bitmap.h"
#include "platform/raster/pixel_mask.h"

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

// Row by row, top to bottom, the span from the first to the last pixel
// that is not background.
std::vector<TRect> RowBoundsOfAllBut(const TBitmap& bitmap, TColor background) {
    std::vector<TRect> rows;
    for (int y = 0; y < bitmap.Height(); ++y) {
        TRect row{bitmap.Width(), y, 0, y + 1};
        for (int x = 0; x < bitmap.Width(); ++x)
            if (bitmap.Pixel(x, y) != background)
                row = {std::min(row.Left, x), y, std::max(row.Right, x + 1), y + 1};
        if (!row.IsEmpty()) rows.push_back(row);
    }
    return rows;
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

// Outline and fill of one colour, most of them inside the surface, some
// across its edges and a few far outside; one damage box for all.
TEST_P(EllipseBatch, EllipsesOfOneColourDrawInTurn) {
    const BatchCase& c = GetParam();
    const auto corners = ScatteredCorners(5, 60);
    TBitmap batch(150, 120);
    TBitmap single(150, 120);
    for (TBitmap* b : {&batch, &single}) Paint(*b, 0x3366CC, 0x3366CC, c.penWidth);
    DamageLog damage;
    damage.Attach(batch.Canvas());
    batch.Canvas().Ellipses(c.width, c.height, corners);
    for (const TPoint& at : corners) single.Canvas().Ellipse(at.X, at.Y, at.X + c.width, at.Y + c.height);
    EXPECT_EQ(batch.Image(), single.Image());
    ASSERT_EQ(damage.Boxes.size(), 1u);
    EXPECT_EQ(damage.Boxes[0], test::BoundsOfAllBut(batch, clBlack));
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

// Single dots at, one pixel past and one pixel short of each edge of the
// surface, corners included: each is cut where the surface ends, so none
// spills into the next row or past the last one.
TEST(Ellipses, DotsAtTheSurfacesEdgesAreCutThere) {
    constexpr int kWidth = 20;
    constexpr int kHeight = 12;
    std::vector<TPoint> corners;
    for (const int x : {-1, 0, 1, kWidth - 6, kWidth - 5, kWidth - 4}) {
        for (const int y : {-1, 0, 1, kHeight - 6, kHeight - 5, kHeight - 4}) corners.push_back({x, y});
    }
    for (const TPoint& at : corners) {
        SCOPED_TRACE(std::to_string(at.X) + "," + std::to_string(at.Y));
        TBitmap batch(kWidth, kHeight);
        TBitmap single(kWidth, kHeight);
        for (TBitmap* b : {&batch, &single}) Paint(*b, 0x3366CC, 0x3366CC, 1);
        batch.Canvas().Ellipses(5, 5, std::span(&at, 1));
        single.Canvas().Ellipse(at.X, at.Y, at.X + 5, at.Y + 5);
        EXPECT_EQ(batch.Image(), single.Image());
    }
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
        EXPECT_EQ(damage.Boxes, RowBoundsOfAllBut(batch, clBlack)) << size;
    }
}

struct UnionCase {
    const char* name;
    std::vector<ShapeRow> shape;
    std::int64_t top;
    int margin;
    int width;
};

void PrintTo(const UnionCase& c, std::ostream* out) { *out << c.name; }

// The union against every kept point's shape set pixel by pixel, over
// scattered points and points on the 64-bit words' edges, with shapes that
// reach past the surface's edges.
class UnionOfShapesCase : public ::testing::TestWithParam<UnionCase> {};

TEST_P(UnionOfShapesCase, CoversWhatThePointsShapesCoverOneByOne) {
    const UnionCase& c = GetParam();
    const int kWidth = c.width;
    constexpr int kHeight = 120;
    std::vector<TPoint> points = ScatteredCorners(7, 300);
    for (const int x : {-c.margin, 0, 1, 63, 64, 65, 127, 128, kWidth - 1, kWidth - 1 + c.margin}) {
        points.push_back({x, 0});
        points.push_back({x, kHeight - 1});
    }
    const PixelMask mask = UnionOfShapes(c.shape, c.top, MaskOf(points, kWidth, kHeight, c.margin));
    std::vector<std::vector<bool>> expected(kHeight, std::vector<bool>(kWidth, false));
    for (const TPoint& at : points) {
        const bool kept = at.X >= -c.margin && at.X < kWidth + c.margin && at.Y >= -c.margin &&
                          at.Y < kHeight + c.margin;
        for (std::size_t j = 0; kept && j < c.shape.size(); ++j) {
            for (std::int64_t k = c.shape[j].First; k <= c.shape[j].Last; ++k) {
                const std::int64_t x = at.X + k;
                const std::int64_t y = at.Y + c.top + static_cast<std::int64_t>(j);
                if (x >= 0 && x < kWidth && y >= 0 && y < kHeight) expected[y][x] = true;
            }
        }
    }
    for (int y = 0; y < kHeight; ++y) {
        std::vector<bool> row(kWidth, false);
        mask.ForEachRun(y, [&](std::int64_t first, std::int64_t count) {
            EXPECT_GT(count, 0);
            EXPECT_LE(first + count, kWidth) << "row " << y;
            for (std::int64_t x = first; x < std::min<std::int64_t>(first + count, kWidth); ++x) {
                EXPECT_FALSE(row[x]) << "pixel " << x << " of row " << y << " in two runs";
                row[x] = true;
            }
        });
        EXPECT_EQ(row, expected[y]) << "row " << y;
    }
}

// Shapes reaching a word or more from their points take the row-by-row
// union, the others the whole-mask one: spans nested and apart, moved both
// ways and not at all, with rows above and below their points, over masks
// whose rows end in spare bits enough for the farthest moves, just enough
// and one too few, and whose points take a word more a row than the pixels.
const std::vector<ShapeRow> kDot{{1, 3}, {0, 4}, {0, 4}, {0, 4}, {1, 3}};
const std::vector<ShapeRow> kBothWays{{-2, 12}, {5, 9}, {1, 0}, {3, 3}, {-2, 12}};
const std::vector<ShapeRow> kFarLeft{{-9, 2}, {-9, 2}};
INSTANTIATE_TEST_SUITE_P(
    Shapes, UnionOfShapesCase,
    ::testing::Values(UnionCase{"Wide", {{0, 69}, {0, 0}, {1, 0}, {3, 5}}, 0, 70, 150},
                      UnionCase{"Dot", kDot, 0, 5, 150}, UnionCase{"DotNoSpareOfPoints", kDot, 0, 4, 120},
                      UnionCase{"DotPointsAWordWider", kDot, 0, 5, 120},
                      UnionCase{"BothWays", kBothWays, -3, 6, 150},
                      UnionCase{"BothWaysUpJustEnough", kBothWays, -3, 6, 110},
                      UnionCase{"BothWaysUpOneShort", kBothWays, -3, 6, 111},
                      UnionCase{"FarLeftDownJustEnough", kFarLeft, 0, 4, 115},
                      UnionCase{"FarLeftDownOneShort", kFarLeft, 0, 4, 116},
                      UnionCase{"Below", {{0, 1}, {2, 2}}, 7, 4, 150}),
    [](const ::testing::TestParamInfo<UnionCase>& info) { return info.param.name; });

}  // namespace
}  // namespace orvandel
