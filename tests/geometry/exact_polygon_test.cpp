// Tests of the exact vertices.
#include "geometry/exact_polygon.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include <gtest/gtest.h>

namespace orvandel {
namespace {

// Unlike the single-precision table, the exact vertices sit on the axes
// to within double-precision rounding.
TEST(ExactPolygon, VerticesFollowTheExactAngle) {
    const ExactPolygon square = MakeExactPolygon(4);
    EXPECT_EQ(square.Vertices(1).X, 0.0);
    EXPECT_EQ(square.Vertices(1).Y, 480.0);
    EXPECT_NEAR(static_cast<double>(square.Vertices(2).X), 480.0, 1e-12);
    // The angle here is pi, whose sine in double precision is about 1.2e-16; times 480 that is
    // 5.9e-14, just within the limit.
    EXPECT_LT(std::fabs(square.Vertices(3).X), 1e-13);
    EXPECT_NEAR(static_cast<double>(square.Vertices(3).Y), -480.0, 1e-12);
    const ExactPolygon sixty = MakeExactPolygon(60);
    EXPECT_NEAR(static_cast<double>(sixty.Vertices(2).X), 480 * std::sin(std::numbers::pi / 30), 1e-12);
    // Vertex 60 is one step of 6 degrees before vertex 1, so it mirrors vertex 2, with x near
    // -50.17.
    EXPECT_NEAR(static_cast<double>(sixty.Vertices(60).X), -480 * std::sin(std::numbers::pi / 30), 1e-12);
}

TEST(ExactPolygon, NumbersOutOfRangeThrow) {
    EXPECT_THROW(MakeExactPolygon(2), std::out_of_range);
    EXPECT_THROW(MakeExactPolygon(61), std::out_of_range);
    const ExactPolygon pentagon = MakeExactPolygon(5);
    // The limit is this polygon's own edge count, unlike PolygonModel, whose table can be read up
    // to 60 whatever its count.
    EXPECT_THROW(pentagon.Vertices(0), std::out_of_range);
    EXPECT_THROW(pentagon.Vertices(6), std::out_of_range);
    EXPECT_NO_THROW(pentagon.Vertices(5));
}

}  // namespace
}  // namespace orvandel
