// Tests of the regions' outlines and of their grouping into shapes, turned
// and mirrored.
#include "geometry/region_shapes.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

namespace orvandel {
namespace {

using Corner = std::complex<long double>;

// Adds the polygon with these corners, counterclockwise, for an n whose
// steps of pi / (2n) the sides' directions fall on.
void Add(RegionOutlines& outlines, int n, const std::vector<Corner>& corners, std::uint64_t name,
         std::int64_t regions = 1) {
    std::vector<int> directions;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner side = corners[(i + 1) % corners.size()] - corners[i];
        const long double steps = std::arg(side) / (std::numbers::pi_v<long double> / (2 * n));
        directions.push_back(static_cast<int>(std::lround(steps) + 4 * n) % (4 * n));
    }
    outlines.Add(n, corners, directions, name, regions);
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

TEST(RegionOutlines, AnglesAreWholeStepsFromTheCornerThatOrdersThemFirst) {
    RegionOutlines outlines;
    Add(outlines, 4, kTrapezoid, 1);
    Add(outlines, 4, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 2);
    // Clockwise from the 45 degree corner, whose sides are the long base
    // and the slanted side.
    const std::span<const int> angles = outlines.AngleSteps(0);
    EXPECT_EQ(std::vector<int>(angles.begin(), angles.end()), (std::vector<int>{1, 2, 2, 3}));
    ASSERT_EQ(outlines.SideLengths(0).size(), 4u);
    EXPECT_NEAR(static_cast<double>(outlines.SideLengths(0)[0]), 2, 1e-15);
    EXPECT_NEAR(static_cast<double>(outlines.SideLengths(0)[3]), std::sqrt(2.0), 1e-15);
    EXPECT_NEAR(static_cast<double>(outlines.Perimeter(0)), 4 + std::sqrt(2.0), 1e-15);
    // A square reads the same from every corner and in both senses.
    EXPECT_EQ(outlines.SideLengths(1).size(), 4u * 8);
}

// Spread over two parts, as two threads would leave them.
TEST(GroupShapes, TurnedAndMirroredRegionsAreOneShape) {
    std::vector<RegionOutlines> parts(2);
    Add(parts[0], 4, kTrapezoid, 3, 4);
    Add(parts[1], 4, Turned(kTrapezoid), 1, 4);
    Add(parts[0], 4, Mirrored(kTrapezoid), 2, 2);
    Add(parts[1], 4, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 4, 1);
    Add(parts[0], 4, {{0, 0}, {2, 0}, {2, 1}, {0, 1}}, 5, 4);
    Add(parts[1], 4, {{0, 0}, {1, 0}, {0, 1}}, 6, 4);
    CoincidenceMargin margin;
    const std::vector<RegionShape> shapes = GroupShapes(parts, 2, margin);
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
    const auto squares = [](long double difference) {
        std::vector<RegionOutlines> parts(1);
        for (const long double side : {0.5L, 0.5L + difference}) {
            Add(parts[0], 4, {{0, 0}, {side, 0}, {side, side}, {0, side}}, parts[0].Size());
        }
        return parts;
    };
    const struct {
        long double Difference;
        std::size_t Shapes;
    } cases[] = {{kSameShapeDistance / 2, 1}, {kSameShapeDistance * 5, 2}};
    for (const auto& [difference, count] : cases) {
        CoincidenceMargin margin;
        EXPECT_EQ(GroupShapes(squares(difference), 1, margin).size(), count);
        EXPECT_FALSE(margin.IsClear()) << static_cast<double>(difference);
    }
    CoincidenceMargin clear;
    EXPECT_EQ(GroupShapes(squares(kSameShapeDistance / 20), 2, clear).size(), 1u);
    EXPECT_TRUE(clear.IsClear());
}

}  // namespace
}  // namespace orvandel
