// Tests of the brute-force reference against known counts, before it judges
// the search.
#include "tests/geometry/brute_force_reference.h"

#include <gtest/gtest.h>

namespace orvandel::test {
namespace {

// The centre is left out of the map, so it adds one point however many diameters meet there: for n
// = 12, 228 + 60 + 12 + 1 = 301.
long long TotalPoints(const FigureStatistics& statistics) {
    long long total = statistics.CentreMultiplicity == 0 ? 0 : 1;
    for (const auto& [multiplicity, points] : statistics.PointsByMultiplicity) total += points;
    return total;
}

// The reference is checked against known counts before it judges the search.
TEST(BruteForceReference, DodecagonMatchesTheKnownMultiplicities) {
    const FigureStatistics statistics = BruteForceStatistics(12);
    // These account for all 12 choose 4 = 495 crossings: 228 * 1 + 60 * 3 + 12 * 6, plus 15 pairs
    // of the 6 diameters.
    EXPECT_EQ(statistics.PointsByMultiplicity, (std::map<int, long long>{{2, 228}, {3, 60}, {4, 12}}));
    EXPECT_EQ(statistics.CentreMultiplicity, 6);
    EXPECT_EQ(statistics.UnevenPoints, 0);
}

TEST(BruteForceReference, OddPolygonsHaveOnlySimplePoints) {
    const FigureStatistics heptagon = BruteForceStatistics(7);
    // With no shared points the count is n choose 4: 35 for 7 and 31465 for 31.
    EXPECT_EQ(heptagon.PointsByMultiplicity, (std::map<int, long long>{{2, 35}}));
    EXPECT_EQ(heptagon.CentreMultiplicity, 0);
    const FigureStatistics prime = BruteForceStatistics(31);
    EXPECT_EQ(prime.PointsByMultiplicity, (std::map<int, long long>{{2, 31465}}));
    EXPECT_EQ(prime.UnevenPoints, 0);
}

// Interior intersection points of the regular n-gon's diagonals (OEIS A006561).
TEST(BruteForceReference, TotalsMatchTheKnownSequence) {
    const struct {
        int EdgeCount;
        // n = 3 has no crossing at all, and at n = 4 the single point is the centre.
        long long Points;
    } known[] = {{3, 0}, {4, 1}, {5, 5}, {6, 13}, {8, 49}, {10, 161}, {18, 1837}, {24, 7297}, {30, 16801}};
    for (const auto& row : known) {
        EXPECT_EQ(TotalPoints(BruteForceStatistics(row.EdgeCount)), row.Points) << "n = " << row.EdgeCount;
    }
}

}  // namespace
}  // namespace orvandel::test
