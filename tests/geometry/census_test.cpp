// Tests of the census: its counts hold together for every n, agree with known
// values and with the brute-force references.
#include "geometry/census.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "geometry/census_closed_forms.h"
#include "tests/geometry/brute_force_reference.h"
#include "tests/geometry/brute_force_regions.h"

namespace orvandel {
namespace {

std::int64_t Choose4(std::int64_t n) { return n * (n - 1) * (n - 2) * (n - 3) / 24; }

int AllCores() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// The counts that must hold together whatever n is.
void ExpectConsistent(const Census& census) {
    const std::int64_t n = census.EdgeCount;
    std::int64_t points = 0;
    std::int64_t pairs = 0;
    std::int64_t incidences = 0;
    for (const auto& [k, count] : census.PointsByMultiplicity) {
        EXPECT_GE(k, 2);
        EXPECT_GT(count, 0) << "multiplicity " << k;
        points += count;
        pairs += count * k * (k - 1) / 2;
        incidences += count * k;
    }
    EXPECT_EQ(census.Diagonals, n * (n - 3) / 2);
    EXPECT_EQ(points, census.InteriorPoints);
    EXPECT_EQ(pairs, Choose4(n)) << "every four vertices make one crossing pair";
    EXPECT_EQ(census.Segments, n + census.Diagonals + incidences);
    EXPECT_EQ(census.Regions, census.Segments - (n + census.InteriorPoints) + 1) << "Euler's formula";
    EXPECT_EQ(census.InteriorPoints, ClosedFormInteriorPoints(n));
    EXPECT_EQ(census.Regions, ClosedFormRegions(n));
    EXPECT_EQ(census.CentreMultiplicity, n % 2 == 0 ? n / 2 : 0);
    if (census.CentreMultiplicity != 0) {
        EXPECT_GE(census.PointsByMultiplicity.at(census.CentreMultiplicity), 1);
    }
    EXPECT_TRUE(census.Margin.IsClear());
    if (census.RegionsBySides) {
        // The regions walked one by one add up to the count from Euler's
        // formula, and their sides to twice the segments inside plus the
        // polygon's sides.
        std::int64_t regions = 0;
        std::int64_t sides = 0;
        for (const auto& [corners, count] : *census.RegionsBySides) {
            EXPECT_GE(corners, 3);
            regions += count;
            sides += corners * count;
        }
        EXPECT_EQ(regions, census.Regions);
        EXPECT_EQ(sides, 2 * census.Segments - n);
    }
    if (census.Shapes) {
        // A convex k-gon's angles add up to k - 2 half turns, n steps each.
        std::int64_t regions = 0;
        for (const RegionShape& shape : *census.Shapes) {
            regions += shape.Regions;
            EXPECT_EQ(std::accumulate(shape.AngleSteps.begin(), shape.AngleSteps.end(), 0), (shape.Sides - 2) * n);
            EXPECT_EQ(shape.SideLengths.size(), static_cast<std::size_t>(shape.Sides));
        }
        EXPECT_EQ(regions, census.Regions);
        EXPECT_TRUE(census.ShapeMargin.IsClear());
    }
}

TEST(Census, EveryEdgeCountUpTo200MatchesTheClosedForms) {
    for (int n = 3; n <= 200; ++n) {
        SCOPED_TRACE(n);
        const Census census = TakeCensus(n, {.Depth = CensusDepth::Totals});
        EXPECT_FALSE(census.RegionsBySides.has_value());
        ExpectConsistent(census);
    }
}

// 120 and 210 = 2 x 3 x 5 x 7 bring in the largest divisor terms.
TEST(Census, EveryEdgeCountUpTo120AndSomeBeyondHoldsTogetherRegionByRegion) {
    std::vector<int> edgeCounts(118);
    std::iota(edgeCounts.begin(), edgeCounts.end(), 3);
    edgeCounts.insert(edgeCounts.end(), {168, 210, 240, kMaxShapeEdgeCount});
    for (const int n : edgeCounts) {
        SCOPED_TRACE(n);
        const Census census = TakeCensus(n, {.Depth = n <= 100 || n == kMaxShapeEdgeCount ? CensusDepth::RegionShapes
                                                                                            : CensusDepth::RegionsBySides,
                                             .Threads = AllCores()});
        ASSERT_TRUE(census.RegionsBySides.has_value());
        ExpectConsistent(census);
    }
    EXPECT_EQ(TakeCensus(kMaxShapeEdgeCount + 1, {.Depth = CensusDepth::RegionShapes, .Threads = AllCores()}).Shapes,
              std::nullopt);
}

TEST(Census, RegionsBySidesHoldTogetherAtTheirLimit) {
    const Census census = TakeCensus(kMaxFaceEdgeCount, {.Depth = CensusDepth::RegionsBySides, .Threads = AllCores()});
    ASSERT_TRUE(census.RegionsBySides.has_value());
    ExpectConsistent(census);
    EXPECT_EQ(TakeCensus(kMaxFaceEdgeCount + 1, {.Depth = CensusDepth::RegionsBySides}).RegionsBySides, std::nullopt);
}

TEST(Census, SmallPolygonsHaveTheirKnownCounts) {
    const Census pentagon = TakeCensus(5);
    EXPECT_EQ(pentagon.PointsByMultiplicity, (std::map<int, std::int64_t>{{2, 5}}));
    EXPECT_EQ(pentagon.Segments, 20);
    EXPECT_EQ(pentagon.RegionsBySides, (std::map<int, std::int64_t>{{3, 10}, {5, 1}}));
    // The short diagonals make a star whose six tips the diameters halve,
    // six triangles lie between the star and the sides, and the diameters
    // cut the star's inner hexagon into six quadrilaterals.
    const Census hexagon = TakeCensus(6);
    EXPECT_EQ(hexagon.RegionsBySides, (std::map<int, std::int64_t>{{3, 18}, {4, 6}}));
    const Census square = TakeCensus(4);
    EXPECT_EQ(square.PointsByMultiplicity, (std::map<int, std::int64_t>{{2, 1}}));
    EXPECT_EQ(square.CentreMultiplicity, 2);
    EXPECT_EQ(square.RegionsBySides, (std::map<int, std::int64_t>{{3, 4}}));
    const Census triangle = TakeCensus(3);
    EXPECT_TRUE(triangle.PointsByMultiplicity.empty());
    EXPECT_EQ(triangle.Segments, 3);
    EXPECT_EQ(triangle.Regions, 1);
    const Census dodecagon = TakeCensus(12);
    EXPECT_EQ(dodecagon.PointsByMultiplicity, (std::map<int, std::int64_t>{{2, 228}, {3, 60}, {4, 12}, {6, 1}}));
    // Points where three diagonals meet in the 60-gon (OEIS A101363).
    EXPECT_EQ(TakeCensus(60, {.Depth = CensusDepth::Totals}).PointsByMultiplicity.at(3), 25320);
}

// What one shape's regions look like, its angles in degrees.
struct ShapeSummary {
    std::int64_t Regions;
    std::vector<double> Degrees;

    bool operator==(const ShapeSummary&) const = default;
};

std::vector<ShapeSummary> Summaries(const Census& census) {
    std::vector<ShapeSummary> summaries;
    for (const RegionShape& shape : *census.Shapes) {
        ShapeSummary summary{shape.Regions, {}};
        for (const int steps : shape.AngleSteps) summary.Degrees.push_back(steps * 180.0 / census.EdgeCount);
        summaries.push_back(summary);
    }
    return summaries;
}

// The pentagram's five tips (36, 72, 72 degrees), the five triangles between
// it and the sides (108, 36, 36) and the inner pentagon; in the hexagon the
// twelve halves of the star's tips are alike, so are the six triangles by
// the sides and the six quadrilaterals, whose corners go round from the
// centre to the middle of a side of the star's inner hexagon, a corner of
// it and the middle of the next side; the heptagon's 35 triangles fall into
// four shapes, its seven quadrilaterals and seven pentagons into one each,
// and the centre is a heptagon.
TEST(Census, ShapesOfTheSmallestPolygonsAreTheHandCountedOnes) {
    EXPECT_EQ(Summaries(TakeCensus(5)),
              (std::vector<ShapeSummary>{{5, {36, 36, 108}}, {5, {36, 72, 72}}, {1, {108, 108, 108, 108, 108}}}));
    EXPECT_EQ(Summaries(TakeCensus(6)),
              (std::vector<ShapeSummary>{{6, {30, 30, 120}}, {12, {30, 60, 90}}, {6, {60, 90, 120, 90}}}));
    const Census heptagon = TakeCensus(7);
    ASSERT_EQ(heptagon.Shapes->size(), 7u);
    std::map<int, int> shapesBySides;
    for (const RegionShape& shape : *heptagon.Shapes) ++shapesBySides[shape.Sides];
    EXPECT_EQ(shapesBySides, (std::map<int, int>{{3, 4}, {4, 1}, {5, 1}, {7, 1}}));
    const RegionShape& centre = heptagon.Shapes->back();
    EXPECT_EQ(centre.Regions, 1);
    for (const long double side : centre.SideLengths) EXPECT_NEAR(static_cast<double>(side / centre.SideLengths[0]), 1, 1e-15);
}

class CensusAgainstBruteForce : public testing::TestWithParam<int> {};

// Every crossing pair of the whole figure, grouped into points on its own,
// must give the same points, multiplicity by multiplicity.
TEST_P(CensusAgainstBruteForce, PointsByMultiplicityMatch) {
    const int n = GetParam();
    const test::FigureStatistics reference = test::BruteForceStatistics(n);
    ASSERT_EQ(reference.UnevenPoints, 0);
    const Census census = TakeCensus(n, {.Depth = CensusDepth::Totals});
    std::map<int, std::int64_t> offCentre = census.PointsByMultiplicity;
    if (census.CentreMultiplicity != 0 && --offCentre[census.CentreMultiplicity] == 0) {
        offCentre.erase(census.CentreMultiplicity);
    }
    std::map<int, std::int64_t> expected(reference.PointsByMultiplicity.begin(),
                                         reference.PointsByMultiplicity.end());
    EXPECT_EQ(offCentre, expected);
    EXPECT_EQ(census.CentreMultiplicity, reference.CentreMultiplicity);
}

// Divisible by 6, 12, 30, 60, 84 and 90, and two primes; the reference
// holds every crossing at once, some 0.7 GB for n = 120 under the sanitizers.
INSTANTIATE_TEST_SUITE_P(Spread, CensusAgainstBruteForce, testing::Values(36, 61, 66, 84, 90, 97, 105, 120),
                         [](const testing::TestParamInfo<int>& info) { return "n" + std::to_string(info.param); });

class RegionsAgainstBruteForce : public testing::TestWithParam<int> {};

// The plane graph cut out of the figure in coordinates, its faces walked by
// angles and told apart by rounded sides and angles, must have the regions
// the census walks, side for side and shape for shape.
TEST_P(RegionsAgainstBruteForce, RegionsBySidesAndShapesMatch) {
    const int n = GetParam();
    const test::RegionStatistics reference = test::BruteForceRegions(n);
    const Census census = TakeCensus(n);
    const std::map<int, std::int64_t> bySides(reference.RegionsBySides.begin(), reference.RegionsBySides.end());
    EXPECT_EQ(*census.RegionsBySides, bySides);
    std::vector<long long> byShape;
    for (const RegionShape& shape : *census.Shapes) byShape.push_back(shape.Regions);
    std::sort(byShape.begin(), byShape.end());
    EXPECT_EQ(byShape, reference.RegionsByShape);
}

INSTANTIATE_TEST_SUITE_P(SmallEdgeCounts, RegionsAgainstBruteForce,
                         testing::Values(3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 18, 20, 23, 24, 30),
                         [](const testing::TestParamInfo<int>& info) { return "n" + std::to_string(info.param); });

// Every count, every shape's lengths to the last bit, and the margins.
void ExpectSameCensus(const Census& a, const Census& b) {
    EXPECT_EQ(a.PointsByMultiplicity, b.PointsByMultiplicity);
    EXPECT_EQ(a.Segments, b.Segments);
    EXPECT_EQ(a.Regions, b.Regions);
    EXPECT_EQ(a.RegionsBySides, b.RegionsBySides);
    ASSERT_EQ(a.Shapes.has_value(), b.Shapes.has_value());
    if (a.Shapes) {
        ASSERT_EQ(a.Shapes->size(), b.Shapes->size());
        for (std::size_t i = 0; i < a.Shapes->size(); ++i) {
            const RegionShape& x = (*a.Shapes)[i];
            const RegionShape& y = (*b.Shapes)[i];
            EXPECT_TRUE(x.Regions == y.Regions && x.AngleSteps == y.AngleSteps && x.SideLengths == y.SideLengths)
                << "shape " << i;
        }
    }
    EXPECT_EQ(a.Margin.DistinctClearance, b.Margin.DistinctClearance);
    EXPECT_EQ(a.Margin.ScatterClearance, b.Margin.ScatterClearance);
    EXPECT_EQ(a.ShapeMargin.DistinctClearance, b.ShapeMargin.DistinctClearance);
    EXPECT_EQ(a.ShapeMargin.ScatterClearance, b.ShapeMargin.ScatterClearance);
}

TEST(Census, EveryThreadCountGivesTheSameCensus) {
    for (const int n : {7, 12, 60, 97, 120}) {
        SCOPED_TRACE(n);
        const Census alone = TakeCensus(n);
        for (const int threads : {2, 3, 8, 64}) {
            SCOPED_TRACE(threads);
            ExpectSameCensus(TakeCensus(n, {.Threads = threads}), alone);
        }
    }
}

// Long double cannot part two points of the 1423-gon 1.4e-13 px apart by
// the tenfold margin; quadruple precision can.
TEST(Census, ChordsThatLongDoubleCannotPartAreCountedInQuadruplePrecision) {
    const Census refined = TakeCensus(1423, {.Depth = CensusDepth::Totals, .Threads = AllCores()});
    EXPECT_GE(refined.RefinedChords, 1);
    ExpectConsistent(refined);
    EXPECT_EQ(TakeCensus(kMaxCensusEdgeCount, {.Depth = CensusDepth::Totals, .Threads = AllCores()}).Regions,
              ClosedFormRegions(kMaxCensusEdgeCount));
    EXPECT_EQ(TakeCensus(999, {.Depth = CensusDepth::Totals}).RefinedChords, 0);
}

TEST(Census, ProgressRisesToTheWhole) {
    std::vector<double> reported;
    TakeCensus(60, {.Threads = 3, .Progress = [&](double done) { reported.push_back(done); }});
    ASSERT_FALSE(reported.empty());
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_GE(reported.front(), 0);
    EXPECT_DOUBLE_EQ(reported.back(), 1);
}

TEST(Census, EdgeCountsOutOfRangeThrow) {
    EXPECT_THROW(TakeCensus(2), std::out_of_range);
    EXPECT_THROW(TakeCensus(kMaxCensusEdgeCount + 1), std::out_of_range);
}

TEST(CoincidenceMargin, IsClearOnlyWithRoomOnBothSides) {
    const struct {
        long double Spread;
        long double Gap;
        bool Clear;
    } cases[] = {
        {0, 1e9, true},
        {0.1L, 10, true},
        {0.1L * 1.01L, 1e9, false},
        {0, 10 * 0.99L, false},
    };
    for (const auto& row : cases) {
        CoincidenceMargin margin;
        margin.IncludeSpread(row.Spread, 1);
        margin.IncludeGap(row.Gap, 1);
        EXPECT_EQ(margin.IsClear(), row.Clear) << row.Spread << " / " << row.Gap;
    }
}

}  // namespace
}  // namespace orvandel
