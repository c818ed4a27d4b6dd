#include "geometry/census.h"

#include <map>
#include <stdexcept>

#include <gtest/gtest.h>

#include "geometry/census_closed_forms.h"
#include "tests/geometry/brute_force_reference.h"

namespace orvandel {
namespace {

std::int64_t Choose4(std::int64_t n) { return n * (n - 1) * (n - 2) * (n - 3) / 24; }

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
    EXPECT_EQ(census.CentreMultiplicity, n % 2 == 0 ? n / 2 : 0);
    if (census.CentreMultiplicity != 0) {
        EXPECT_GE(census.PointsByMultiplicity.at(census.CentreMultiplicity), 1);
    }
    EXPECT_TRUE(census.Margin.IsClear());
}

TEST(Census, EveryEdgeCountUpTo200MatchesTheClosedForms) {
    for (int n = 3; n <= 200; ++n) {
        const Census census = TakeCensus(n, CensusDepth::Totals);
        EXPECT_EQ(census.InteriorPoints, ClosedFormInteriorPoints(n)) << "n = " << n;
        EXPECT_EQ(census.Regions, ClosedFormRegions(n)) << "n = " << n;
        EXPECT_FALSE(census.RegionsBySides.has_value());
        ExpectConsistent(census);
    }
}

// The regions walked one by one add up to the count from Euler's formula,
// and their sides to twice the segments inside plus the polygon's sides;
// 120 and 210 = 2 x 3 x 5 x 7 bring in the largest divisor terms.
TEST(Census, RegionsBySidesAddUpToTheRegionsAndSegments) {
    for (const int n : {3, 4, 5, 6, 7, 8, 12, 13, 30, 31, 60, 84, 90, 120, 210}) {
        const Census census = TakeCensus(n);
        ASSERT_TRUE(census.RegionsBySides.has_value()) << "n = " << n;
        std::int64_t regions = 0;
        std::int64_t sides = 0;
        for (const auto& [corners, count] : *census.RegionsBySides) {
            EXPECT_GE(corners, 3);
            regions += count;
            sides += corners * count;
        }
        EXPECT_EQ(regions, census.Regions) << "n = " << n;
        EXPECT_EQ(census.Regions, ClosedFormRegions(n)) << "n = " << n;
        EXPECT_EQ(census.InteriorPoints, ClosedFormInteriorPoints(n)) << "n = " << n;
        EXPECT_EQ(sides, 2 * census.Segments - n) << "n = " << n;
        ExpectConsistent(census);
    }
    EXPECT_EQ(TakeCensus(kMaxFaceEdgeCount + 1).RegionsBySides, std::nullopt);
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
    EXPECT_EQ(TakeCensus(60, CensusDepth::Totals).PointsByMultiplicity.at(3), 25320);
}

class CensusAgainstBruteForce : public testing::TestWithParam<int> {};

// Every crossing pair of the whole figure, grouped into points on its own,
// must give the same points, multiplicity by multiplicity.
TEST_P(CensusAgainstBruteForce, PointsByMultiplicityMatch) {
    const int n = GetParam();
    const test::FigureStatistics reference = test::BruteForceStatistics(n);
    ASSERT_EQ(reference.UnevenPoints, 0);
    const Census census = TakeCensus(n, CensusDepth::Totals);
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

TEST(Census, EdgeCountsOutOfRangeThrow) {
    EXPECT_THROW(TakeCensus(2), std::out_of_range);
    EXPECT_THROW(TakeCensus(kMaxCensusEdgeCount + 1), std::out_of_range);
}

TEST(CoincidenceMargin, IsClearOnlyWithRoomOnBothSides) {
    const struct {
        long double Scatter;
        long double Distinct;
        bool Clear;
    } cases[] = {
        {0, std::numeric_limits<long double>::infinity(), true},
        {kSamePointDistance / kClearFactor, kSamePointDistance * kClearFactor, true},
        {kSamePointDistance / kClearFactor * 1.01L, 1, false},
        {0, kSamePointDistance * kClearFactor * 0.99L, false},
    };
    for (const auto& row : cases) {
        CoincidenceMargin margin;
        margin.LargestScatter = row.Scatter;
        margin.SmallestDistinctDistance = row.Distinct;
        EXPECT_EQ(margin.IsClear(), row.Clear) << row.Scatter << " / " << row.Distinct;
    }
}

}  // namespace
}  // namespace orvandel
