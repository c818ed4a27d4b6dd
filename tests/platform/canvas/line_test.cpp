// Tests of the canvas's lines against textbook Bresenham: thin and wide pens,
// clipping and far-off ends.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/range_error.h"
#include "pixels.h"
#include "platform/canvas/bitmap.h"

namespace orvandel {
namespace {

using test::DamageLog;
using test::PixelSet;
using test::PixelsOf;

const std::vector<test::Ink> kLegend = {{clBlack, '.'}, {clWhite, '#'}};

struct LineCase {
    const char* Name;
    TPoint From;
    TPoint To;
    std::vector<std::string> Picture;
};

TEST(LineTo, PaintsBresenhamPixelsWithoutTheEndPixel) {
    const LineCase cases[] = {
        {"rightwards", {1, 2}, {5, 2}, {"......", "......", ".####.", "......", "......"}},
        {"leftwards", {5, 2}, {1, 2}, {"......", "......", "..####", "......", "......"}},
        {"downwards", {2, 0}, {2, 4}, {"..#...", "..#...", "..#...", "..#...", "......"}},
        {"upwards", {2, 4}, {2, 0}, {"......", "..#...", "..#...", "..#...", "..#..."}},
        {"diagonal", {0, 0}, {4, 4}, {"#.....", ".#....", "..#...", "...#..", "......"}},
        {"anti-diagonal", {5, 0}, {1, 4}, {".....#", "....#.", "...#..", "..#...", "......"}},
        // Halfway steps round away from the start, so reversing a line can
        // move pixels.
        {"half slope", {0, 0}, {4, 2}, {"#.....", ".##...", "...#..", "......", "......"}},
        {"half slope back", {4, 2}, {0, 0}, {".#....", "..##..", "....#.", "......", "......"}},
        {"steep", {1, 0}, {2, 4}, {".#....", ".#....", "..#...", "..#...", "......"}},
        {"one step", {3, 3}, {4, 3}, {"......", "......", "......", "...#..", "......"}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TBitmap bitmap(6, 5);
        bitmap.Canvas().Pen.Color = clWhite;
        bitmap.Canvas().MoveTo(c.From.X, c.From.Y);
        bitmap.Canvas().LineTo(c.To.X, c.To.Y);
        EXPECT_EQ(test::Picture(bitmap, kLegend), c.Picture);
        EXPECT_EQ(bitmap.Canvas().PenPos(), c.To);
    }
}

TEST(LineTo, ZeroLengthPaintsNothingAndReportsNoDamage) {
    TBitmap bitmap(4, 4);
    DamageLog damage;
    damage.Attach(bitmap.Canvas());
    for (int width = 1; width <= 5; ++width) {
        bitmap.Canvas().Pen = {clWhite, width};
        bitmap.Canvas().MoveTo(2, 2);
        bitmap.Canvas().LineTo(2, 2);
    }
    EXPECT_TRUE(PixelsOf(bitmap, clWhite).empty());
    EXPECT_TRUE(damage.Boxes.empty());
}

TEST(LineTo, PolylinePaintsEachCornerOnce) {
    TBitmap bitmap(5, 5);
    TCanvas& canvas = bitmap.Canvas();
    canvas.Pen.Color = clWhite;
    canvas.MoveTo(0, 0);
    canvas.LineTo(3, 0);
    canvas.LineTo(3, 3);
    EXPECT_EQ(test::Picture(bitmap, kLegend),
              (std::vector<std::string>{"####.", "...#.", "...#.", ".....", "....."}));
}

TEST(LineTo, PenWidthOutsideOneToFiveRaisesRangeError) {
    for (const int width : {0, 6, -1}) {
        SCOPED_TRACE(width);
        TBitmap bitmap(4, 4);
        bitmap.Canvas().Pen.Width = width;
        EXPECT_THROW(bitmap.Canvas().LineTo(3, 3), RangeError);
        EXPECT_THROW(bitmap.Canvas().Ellipse(0, 0, 3, 3), RangeError);
    }
}

// The round brush of each width as a one-step line from (3, 3) stamps it; an
// even brush has its centre right of and below that pixel.
struct StampCase {
    int Width;
    std::vector<std::string> Picture;
};

const StampCase kStamps[] = {
    {1, {".......", ".......", ".......", "...#...", ".......", ".......", "......."}},
    {2, {".......", ".......", ".......", "...##..", "...##..", ".......", "......."}},
    {3, {".......", ".......", "..###..", "..###..", "..###..", ".......", "......."}},
    {4, {".......", ".......", "...##..", "..####.", "..####.", "...##..", "......."}},
    {5, {".......", "..###..", ".#####.", ".#####.", ".#####.", "..###..", "......."}},
};

TEST(LineTo, WidePenStampsARoundBrushOnEachStep) {
    for (const StampCase& c : kStamps) {
        SCOPED_TRACE(c.Width);
        TBitmap bitmap(7, 7);
        bitmap.Canvas().Pen = {clWhite, c.Width};
        bitmap.Canvas().MoveTo(3, 3);
        bitmap.Canvas().LineTo(4, 3);
        EXPECT_EQ(test::Picture(bitmap, kLegend), c.Picture);
    }
}

TEST(LineTo, WidePenLeavesTheEndPixelUnstamped) {
    TBitmap bitmap(9, 5);
    bitmap.Canvas().Pen = {clWhite, 3};
    bitmap.Canvas().MoveTo(1, 2);
    bitmap.Canvas().LineTo(6, 2);
    EXPECT_EQ(test::Picture(bitmap, kLegend),
              (std::vector<std::string>{".........", "#######..", "#######..", "#######..",
                                        "........."}));
}

// Textbook Bresenham with a decision variable, stepping through every pixel;
// ">= 0" makes halfway steps round away from the start.
PixelSet ReferenceLine(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                       const TRect& keep) {
    PixelSet pixels;
    const std::int64_t dx = std::llabs(x2 - x1);
    const std::int64_t dy = std::llabs(y2 - y1);
    const std::int64_t sx = x2 >= x1 ? 1 : -1;
    const std::int64_t sy = y2 >= y1 ? 1 : -1;
    const bool xMajor = dx >= dy;
    const std::int64_t major = xMajor ? dx : dy;
    const std::int64_t minor = xMajor ? dy : dx;
    std::int64_t decision = 2 * minor - major;
    std::int64_t x = x1;
    std::int64_t y = y1;
    for (std::int64_t i = 0; i < major; ++i) {
        if (keep.Contains(x, y)) pixels.insert({static_cast<int>(x), static_cast<int>(y)});
        if (decision >= 0) {
            (xMajor ? y : x) += xMajor ? sy : sx;
            decision -= 2 * major;
        }
        decision += 2 * minor;
        (xMajor ? x : y) += xMajor ? sx : sy;
    }
    return pixels;
}

struct FarLine {
    TPoint From;
    TPoint To;
};

const FarLine kFarLines[] = {
    {{-40000, -40000}, {40000, 40000}},   {{-100000, 17}, {100000, 30}},
    {{100000, 3}, {-100000, 50}},         {{30, -100000}, {10, 100000}},
    {{-32768, -32768}, {32767, 40}},      {{-32768, 32767}, {32767, -32768}},
    {{5, 5}, {100000, 100003}},           {{70, -5}, {-5, 70}},
    {{-1000, 40}, {40, -1000}},           {{63, 47}, {-100000, -99999}},
    {{-100000, 100000}, {100000, -100000}}, {{-99999, 24}, {100000, 24}},
};

TEST(LineTo, FarOffLinePaintsExactlyTheVisiblePixelsOfTheWholeLine) {
    for (const FarLine& line : kFarLines) {
        SCOPED_TRACE(std::to_string(line.From.X) + "," + std::to_string(line.From.Y) + " -> " +
                     std::to_string(line.To.X) + "," + std::to_string(line.To.Y));
        TBitmap bitmap(64, 48);
        DamageLog damage;
        damage.Attach(bitmap.Canvas());
        bitmap.Canvas().Pen.Color = clWhite;
        bitmap.Canvas().MoveTo(line.From.X, line.From.Y);
        bitmap.Canvas().LineTo(line.To.X, line.To.Y);
        const PixelSet expected =
            ReferenceLine(line.From.X, line.From.Y, line.To.X, line.To.Y, {0, 0, 64, 48});
        EXPECT_EQ(PixelsOf(bitmap, clWhite), expected);
        const TRect painted = test::BoundsOfAllBut(bitmap, clBlack);
        EXPECT_EQ(damage.Boxes,
                  painted.IsEmpty() ? std::vector<TRect>{} : std::vector<TRect>{painted});
    }
}

// Lines of every slope, inside the surface
// and reaching out of it, each on a fresh surface.
TEST(LineTo, ScatteredLinesPaintTheReferencePixels) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> x(-150, 550);
    std::uniform_int_distribution<int> y(-150, 450);
    for (int k = 0; k < 200; ++k) {
        const TPoint from{x(random), y(random)};
        const TPoint to{x(random), y(random)};
        SCOPED_TRACE(std::to_string(from.X) + "," + std::to_string(from.Y) + " -> " + std::to_string(to.X) + "," +
                     std::to_string(to.Y));
        TBitmap bitmap(401, 301);
        bitmap.Canvas().Pen.Color = clWhite;
        bitmap.Canvas().MoveTo(from.X, from.Y);
        bitmap.Canvas().LineTo(to.X, to.Y);
        EXPECT_EQ(PixelsOf(bitmap, clWhite), ReferenceLine(from.X, from.Y, to.X, to.Y, {0, 0, 401, 301}));
    }
}

// Lines at most a quarter as steep as a diagonal, whose rows hold spans of
// four pixels and more, in all four directions and some level, many of
// them entering or leaving the surface on any side, so that spans are cut
// short at either end by the line's ends or by the surface's edges.
TEST(LineTo, ShallowLinesPaintTheReferencePixels) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> x(-300, 400);
    std::uniform_int_distribution<int> y(-20, 70);
    for (int lines = 0; lines < 500;) {
        const TPoint from{x(random), y(random)};
        const TPoint to{x(random), y(random)};
        if (std::abs(to.X - from.X) < 4 * std::abs(to.Y - from.Y)) continue;
        ++lines;
        SCOPED_TRACE(std::to_string(from.X) + "," + std::to_string(from.Y) + " -> " + std::to_string(to.X) + "," +
                     std::to_string(to.Y));
        TBitmap bitmap(101, 51);
        DamageLog damage;
        damage.Attach(bitmap.Canvas());
        bitmap.Canvas().Pen.Color = clWhite;
        bitmap.Canvas().MoveTo(from.X, from.Y);
        bitmap.Canvas().LineTo(to.X, to.Y);
        EXPECT_EQ(PixelsOf(bitmap, clWhite), ReferenceLine(from.X, from.Y, to.X, to.Y, {0, 0, 101, 51}));
        const TRect painted = test::BoundsOfAllBut(bitmap, clBlack);
        EXPECT_EQ(damage.Boxes, painted.IsEmpty() ? std::vector<TRect>{} : std::vector<TRect>{painted});
    }
}

// The stamp's picture at every reference step whose brush can reach a
// width x height surface, clipped to it.
PixelSet ReferenceWideLine(const FarLine& line, const StampCase& stamp, int width, int height) {
    PixelSet expected;
    for (const auto& [x, y] :
         ReferenceLine(line.From.X, line.From.Y, line.To.X, line.To.Y, {-3, -3, width + 3, height + 3}))
        for (int row = 0; row < 7; ++row)
            for (int column = 0; column < 7; ++column) {
                const int px = x + column - 3;
                const int py = y + row - 3;
                if (stamp.Picture[row][column] == '#' && px >= 0 && px < width && py >= 0 && py < height)
                    expected.insert({px, py});
            }
    return expected;
}

// Sets of lines of every slope and direction, some reaching out of the
// surface, many sharing the rows where they start and end, in numbers that
// leave every remainder by four; taller than a band of rows.
TEST(Lines, PaintWhatLineToPaintsOneByOne) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> x(-60, 180);
    std::uniform_int_distribution<int> y(-60, 260);
    std::uniform_int_distribution<int> shared(0, 3);
    for (int k = 0; k < 60; ++k) {
        const int pen = k % 10 == 9 ? 3 : 1;
        std::vector<TSegment> segments;
        for (int count = 1 + k % 9; count > 0; --count) {
            TSegment s{{x(random), y(random)}, {x(random), y(random)}};
            if (shared(random) == 0 && !segments.empty()) s.From = segments.front().From;
            if (shared(random) == 0 && !segments.empty()) s.To.Y = segments.front().To.Y;
            segments.push_back(s);
        }
        SCOPED_TRACE("set " + std::to_string(k));
        TBitmap expected(121, 201);
        TBitmap actual(121, 201);
        DamageLog damage;
        damage.Attach(actual.Canvas());
        for (TBitmap* bitmap : {&expected, &actual}) bitmap->Canvas().Pen = {clWhite, pen};
        for (const TSegment& s : segments) {
            expected.Canvas().MoveTo(s.From.X, s.From.Y);
            expected.Canvas().LineTo(s.To.X, s.To.Y);
        }
        actual.Canvas().Lines(segments);
        EXPECT_EQ(PixelsOf(actual, clWhite), PixelsOf(expected, clWhite));
        EXPECT_EQ(actual.Canvas().PenPos(), segments.back().To);
        if (pen == 1) {
            const TRect painted = test::BoundsOfAllBut(actual, clBlack);
            EXPECT_EQ(damage.Boxes, painted.IsEmpty() ? std::vector<TRect>{} : std::vector<TRect>{painted});
        }
    }
}

TEST(LineTo, FarOffWideLineStampsTheVisibleSteps) {
    for (const StampCase& stamp : kStamps) {
        for (const FarLine& line : kFarLines) {
            SCOPED_TRACE("width " + std::to_string(stamp.Width) + " from " +
                         std::to_string(line.From.X) + "," + std::to_string(line.From.Y));
            TBitmap bitmap(64, 48);
            bitmap.Canvas().Pen = {clWhite, stamp.Width};
            bitmap.Canvas().MoveTo(line.From.X, line.From.Y);
            bitmap.Canvas().LineTo(line.To.X, line.To.Y);
            EXPECT_EQ(PixelsOf(bitmap, clWhite), ReferenceWideLine(line, stamp, 64, 48));
        }
    }
}

// Wide lines of every slope whose brushes stay inside the surface, touch
// its edges or reach out of it, each on a fresh surface; the damage is the
// box of what they paint.
TEST(LineTo, ScatteredWideLinesStampTheReferenceSteps) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-4, 44);
    for (const StampCase& stamp : kStamps) {
        for (int k = 0; k < 100; ++k) {
            const FarLine line{{coordinate(random), coordinate(random)}, {coordinate(random), coordinate(random)}};
            SCOPED_TRACE("width " + std::to_string(stamp.Width) + " " + std::to_string(line.From.X) + "," +
                         std::to_string(line.From.Y) + " -> " + std::to_string(line.To.X) + "," +
                         std::to_string(line.To.Y));
            TBitmap bitmap(41, 41);
            DamageLog damage;
            damage.Attach(bitmap.Canvas());
            bitmap.Canvas().Pen = {clWhite, stamp.Width};
            bitmap.Canvas().MoveTo(line.From.X, line.From.Y);
            bitmap.Canvas().LineTo(line.To.X, line.To.Y);
            EXPECT_EQ(PixelsOf(bitmap, clWhite), ReferenceWideLine(line, stamp, 41, 41));
            const TRect painted = test::BoundsOfAllBut(bitmap, clBlack);
            EXPECT_EQ(damage.Boxes, painted.IsEmpty() ? std::vector<TRect>{} : std::vector<TRect>{painted});
        }
    }
}

// Iterating all 2^32 steps would take far longer than the test's run.
TEST(LineTo, LineAcrossTheWholeIntRangeCostsOnlyItsVisiblePart) {
    // The round brush of width 5 reaches three pixels across a diagonal.
    const struct {
        int Width;
        int Band;
    } cases[] = {{1, 0}, {5, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        TBitmap bitmap(32, 32);
        bitmap.Canvas().Pen = {clWhite, c.Width};
        bitmap.Canvas().MoveTo(INT_MIN, INT_MIN);
        bitmap.Canvas().LineTo(INT_MAX, INT_MAX);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                EXPECT_EQ(bitmap.Pixel(x, y), std::abs(x - y) <= c.Band ? clWhite : clBlack)
                    << x << "," << y;
    }
}

}  // namespace
}  // namespace orvandel
