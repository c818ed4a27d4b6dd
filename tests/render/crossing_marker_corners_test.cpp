// Tests of the markers' dot corners added many at once against one by one.
#include "render/crossing_marker_corners.h"

#include <random>
#include <span>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace orvandel {
namespace {

// Joins the words of all rows from top to bottom, so that two masks of the same size can be
// compared as plain vectors.
std::vector<std::uint64_t> Words(const PlacementMask& mask) {
    const PixelMask& kept = mask.Bits();
    std::vector<std::uint64_t> words;
    for (std::int64_t row = 0; row < kept.Height(); ++row) {
        words.insert(words.end(), kept.RowBits(row), kept.RowBits(row) + kept.Words());
    }
    return words;
}

// Points all over the disc up to where its dots leave the drawing area,
// some on half pixels, in numbers that leave every remainder by four, and
// surfaces that keep every corner or only some.
TEST(TurnedDotCorners, AddTheCornersOfEveryTurnOneByOneWouldGive) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> coordinate(-497.0f, 497.0f);
    for (const int n : {3, 7, 30, 59, 60}) {
        PolygonModel model;
        SetEdgeCount(model, static_cast<std::uint8_t>(n));
        const RotationTable rotations = Rotations(model);
        const TurnedDotCorners turned(rotations, n);
        // Chosen by hand: half pixels, the centre, and a point just inside the limit, since 351 *
        // 351 * 2 = 246402 and 497 * 497 = 247009.
        std::vector<Crossing> points{{2, 0.5f, 0.5f}, {2, 2.5f, -100.5f}, {2, 351.0f, 351.0f}, {2, 0, 0}};
        while (points.size() < 1001) {
            const float x = coordinate(random);
            const float y = coordinate(random);
            // The coordinates fill a square, so those in its corners are dropped and drawn again.
            if (x * x + y * y < 497.0f * 497.0f) points.push_back({2, x, y});
        }
        for (const std::size_t count : {3, 1001}) {
            // Taken from the end, so the short run has three random points and the long run has
            // all of them, the chosen ones included.
            const std::span<const Crossing> some(points.end() - static_cast<std::ptrdiff_t>(count), points.end());
            for (const int side : {1001, 600}) {
                PlacementMask turnedAtOnce(side, side, 5);
                PlacementMask oneByOne(side, side, 5);
                turned.Add(turnedAtOnce, some);
                for (const Crossing& point : some) {
                    for (int d = 0; d < n; ++d) {
                        oneByOne.Add(RotatedDotCorner(rotations[static_cast<std::size_t>(d)], point.X, point.Y));
                    }
                }
                EXPECT_EQ(Words(turnedAtOnce), Words(oneByOne))
                    << "n = " << n << ", " << count << " points on " << side;
            }
        }
    }
}

TEST(TurnedDotCorners, PointsOutOfRangeStillRaiseTheRangeError) {
    PolygonModel model;
    SetEdgeCount(model, 12);
    const TurnedDotCorners turned(Rotations(model), 12);
    PlacementMask mask(1001, 1001, 5);
    // The first point is valid, so the error has to come from a point later in the list.
    const std::vector<Crossing> points{{2, 0.0f, 0.0f}, {2, 600.0f, 0.0f}};
    EXPECT_THROW(turned.Add(mask, points), std::out_of_range);
}

}  // namespace
}  // namespace orvandel
