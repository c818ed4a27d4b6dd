#include "geometry/region_shapes.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace orvandel {
namespace {

using Corner = std::complex<long double>;

// The outline of the polygon with these corners, counterclockwise, for an
// n whose steps of pi / (2n) the sides' directions fall on.
RegionOutline Outline(int n, const std::vector<Corner>& corners, std::uint64_t name, std::int64_t regions = 1) {
    std::vector<int> directions;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner side = corners[(i + 1) % corners.size()] - corners[i];
        const long double steps = std::arg(side) / (std::numbers::pi_v<long double> / (2 * n));
        directions.push_back(static_cast<int>(std::lround(steps) + 4 * n) % (4 * n));
    }
    return OutlineOf(n, corners, directions, name, regions);
}

// Turned by a quarter turn about the origin, then mirrored in the x axis
// and put back in counterclockwise order.
std::vector<Corner> Turned(std::vector<Corner> corners) {
    for (Corner& corner : corners) corner *= Corner{0, 1};
    return corners;
}
std::vector<Corner> Mirrored(const std::vector<Corner>& corners) {
    std::vector<Corner> mirrored;
    for (auto corner = corners.rbegin(); corner != corners.rend(); ++corner) mirrored.push_back(std::conj(*corner));
    return mirrored;
}

// A quadrilateral with no symmetry: its angles are 45, 90, 135 and 90 degrees.
const std::vector<Corner> kTrapezoid = {{0, 0}, {2, 0}, {1, 1}, {0, 1}};

TEST(OutlineOf, AnglesAreWholeStepsFromTheCornerThatOrdersThemFirst) {
    const RegionOutline outline = Outline(4, kTrapezoid, 1);
    // Clockwise from the 45 degree corner, whose sides are the long base
    // and the slanted side.
    EXPECT_EQ(outline.AngleSteps, (std::vector<int>{1, 2, 2, 3}));
    ASSERT_EQ(outline.SideLengths.size(), 4u);
    EXPECT_NEAR(static_cast<double>(outline.SideLengths[0]), 2, 1e-15);
    EXPECT_NEAR(static_cast<double>(outline.SideLengths[3]), std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(static_cast<double>(outline.Perimeter), 4 + std::sqrt(2.0), 1e-15);
    // A square reads the same from every corner and in both senses.
    EXPECT_EQ(Outline(4, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2).SideLengths.size(), 4u * 8);
}

TEST(GroupShapes, TurnedAndMirroredRegionsAreOneShape) {
    const std::vector<RegionOutline> outlines = {
        Outline(4, kTrapezoid, 3, 4),
        Outline(4, Turned(kTrapezoid), 1, 4),
        Outline(4, Mirrored(kTrapezoid), 2, 2),
        Outline(4, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4, 1),
        Outline(4, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 5, 4),
        Outline(4, {{0, 0}, {1, 0}, {0, 1}}, 6, 4),
    };
    CoincidenceMargin margin;
    const std::vector<RegionShape> shapes = GroupShapes(outlines, margin);
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(shapes[0].Sides, 3);
    EXPECT_EQ(shapes[1].AngleSteps, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_EQ(shapes[1].Regions, 10);
    // The square and the rectangle share their angles, not their sides.
    EXPECT_EQ(shapes[2].AngleSteps, shapes[3].AngleSteps);
    EXPECT_EQ(shapes[2].Regions + shapes[3].Regions, 5);
    EXPECT_TRUE(margin.IsClear());
}

// Sides that differ by half the tolerance make one shape, but one whose
// spread is too close to the tolerance to vouch for; by ten tolerances, two
// shapes too close to tell apart.
TEST(GroupShapes, MeasuresHowClearlyTheToleranceParts) {
    const auto squareOf = [](long double side, std::uint64_t name) {
        return Outline(4, {{0, 0}, {side, 0}, {side, side}, {0, side}}, name);
    };
    const struct {
        long double Difference;
        std::size_t Shapes;
    } cases[] = {{kSameShapeDistance / 2, 1}, {kSameShapeDistance * 5, 2}};
    for (const auto& [difference, count] : cases) {
        CoincidenceMargin margin;
        EXPECT_EQ(GroupShapes({squareOf(0.5L, 1), squareOf(0.5L + difference, 2)}, margin).size(), count);
        EXPECT_FALSE(margin.IsClear()) << static_cast<double>(difference);
    }
    CoincidenceMargin clear;
    EXPECT_EQ(GroupShapes({squareOf(0.5L, 1), squareOf(0.5L + kSameShapeDistance / 20, 2)}, clear).size(), 1u);
    EXPECT_TRUE(clear.IsClear());
}

}  // namespace
}  // namespace orvandel
