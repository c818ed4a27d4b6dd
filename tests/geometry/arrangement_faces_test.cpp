// Tests of the region walk: the regions tile the polygon, the pentagon's by
// hand, and edge counts out of range.
#include "geometry/arrangement_faces.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <stdexcept>

#include <gtest/gtest.h>

#include "geometry/census_closed_forms.h"
#include "geometry/polygon_model.h"

namespace orvandel {
namespace {

// Twice the signed area by the shoelace formula, positive counterclockwise.
double TwiceSignedArea(const std::vector<PrecisePoint>& corners) {
    double sum = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PrecisePoint& a = corners[i];
        const PrecisePoint& b = corners[(i + 1) % corners.size()];
        sum += a.X * b.Y - a.Y * b.X;
    }
    return sum;
}

// Every corner turns the same way, clockwise in centred coordinates, and
// none goes straight on.
bool IsStrictlyConvexClockwise(const std::vector<PrecisePoint>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const PrecisePoint& a = corners[i];
        const PrecisePoint& b = corners[(i + 1) % corners.size()];
        const PrecisePoint& c = corners[(i + 2) % corners.size()];
        const double turn = (b.X - a.X) * (c.Y - b.Y) - (b.Y - a.Y) * (c.X - b.X);
        const double scale = std::hypot(b.X - a.X, b.Y - a.Y) * std::hypot(c.X - b.X, c.Y - b.Y);
        if (!(turn < -1e-9 * scale)) return false;
    }
    return true;
}

class ArrangementFaces : public testing::TestWithParam<int> {};

// The regions tile the polygon: as many as the closed form says, convex,
// inside the circle, with areas that add up to the polygon's, and sorted
// by sides as CountFaces counts them.
TEST_P(ArrangementFaces, RegionsTileThePolygon) {
    const int n = GetParam();
    std::int64_t regions = 0;
    double area = 0;
    std::map<int, std::int64_t> bySides;
    int badFaces = 0;
    ForEachArrangementFace(n, [&](const ArrangementFace& face) {
        ++regions;
        ++bySides[face.Sides];
        area -= TwiceSignedArea(face.Corners) / 2;
        const bool inside = std::all_of(face.Corners.begin(), face.Corners.end(), [](const PrecisePoint& p) {
            return std::hypot(p.X, p.Y) <= kRadius * (1 + 1e-12);
        });
        if (face.Sides != static_cast<int>(face.Corners.size()) || face.Sides < 3 || !inside ||
            !IsStrictlyConvexClockwise(face.Corners)) {
            ++badFaces;
        }
    });
    EXPECT_EQ(badFaces, 0);
    EXPECT_EQ(regions, ClosedFormRegions(n));
    const double polygonArea = n * kRadius * kRadius * std::sin(2 * std::numbers::pi / n) / 2;
    EXPECT_NEAR(area / polygonArea, 1.0, 1e-12);
    EXPECT_EQ(bySides, CountFaces(n).RegionsBySides);
}

INSTANTIATE_TEST_SUITE_P(EdgeCounts, ArrangementFaces, testing::Values(3, 4, 5, 6, 7, 12, 13, 30, 60),
                         [](const testing::TestParamInfo<int>& info) { return "n" + std::to_string(info.param); });

TEST(ArrangementFacesOf, PentagonIsTenTrianglesRoundAPentagon) {
    std::vector<ArrangementFace> faces;
    ForEachArrangementFace(5, [&](const ArrangementFace& face) { faces.push_back(face); });
    ASSERT_EQ(faces.size(), 11u);
    const auto centre = std::find_if(faces.begin(), faces.end(), [](const ArrangementFace& f) { return f.Sides == 5; });
    ASSERT_NE(centre, faces.end());
    // The inner pentagon's sides lie on diagonals R cos(2 pi / 5) from the centre.
    const double innerRadius = kRadius * std::cos(2 * std::numbers::pi / 5) / std::cos(std::numbers::pi / 5);
    for (const PrecisePoint& corner : centre->Corners) {
        EXPECT_NEAR(std::hypot(corner.X, corner.Y), innerRadius, 1e-9);
    }
    // Vertex 1 at the top is a corner of the two triangles beside it and of the one between its diagonals.
    const auto atTop = std::count_if(faces.begin(), faces.end(), [](const ArrangementFace& f) {
        return std::any_of(f.Corners.begin(), f.Corners.end(), [](const PrecisePoint& p) {
            return std::fabs(p.X) < 1e-9 && std::fabs(p.Y - kRadius) < 1e-9;
        });
    });
    EXPECT_EQ(atTop, 3);
}

TEST(ArrangementFacesOf, EdgeCountsOutOfRangeThrow) {
    const auto ignore = [](const ArrangementFace&) {};
    EXPECT_THROW(ForEachArrangementFace(2, ignore), std::out_of_range);
    EXPECT_THROW(ForEachArrangementFace(kMaxFaceEdgeCount + 1, ignore), std::out_of_range);
    EXPECT_THROW(CountFaces(kMaxFaceEdgeCount + 1), std::out_of_range);
    EXPECT_THROW(CountFaces(kMaxShapeEdgeCount + 1, {.Shapes = true}), std::out_of_range);
}

}  // namespace
}  // namespace orvandel
