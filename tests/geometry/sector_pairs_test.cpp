// Tests of the sector's pairs: the known numbers, none twice and none at the
// centre.
#include "geometry/sector_pairs.h"

#include <array>
#include <set>

#include <gtest/gtest.h>

namespace orvandel {
namespace {

using Pair = std::array<int, 4>;

TEST(SectorPairs, SixtyGonTriesTheKnownNumberOfPairsPerBlock) {
    int fromVertexOne = 0;
    int others = 0;
    ForEachSectorPair(60, [&](int a, int, int, int) { ++(a == 1 ? fromVertexOne : others); });
    EXPECT_EQ(fromVertexOne, 8120);
    EXPECT_EQ(others, 51156);
}

TEST(SectorPairs, SmallPolygonsTryFewOrNoPairs) {
    for (const int n : {3, 4}) {
        int tried = 0;
        ForEachSectorPair(n, [&](int, int, int, int) { ++tried; });
        EXPECT_EQ(tried, 0) << "n = " << n;
    }
    std::set<Pair> pentagon;
    ForEachSectorPair(5, [&](int a, int b, int c, int d) { pentagon.insert({a, b, c, d}); });
    EXPECT_EQ(pentagon, (std::set<Pair>{{1, 3, 2, 5}}));
}

// Visiting in strictly increasing lexicographic order shows that no pair is
// tried twice, and fixes the order in which the table's entries appear.
TEST(SectorPairs, EveryPairTriedCrossesOnceAndNotAtTheCentre) {
    for (int n = 3; n <= 60; ++n) {
        // Vertex numbers start at 1, so the all-zero pair sorts before the first real one.
        Pair previous{};
        ForEachSectorPair(n, [&](int a, int b, int c, int d) {
            const Pair pair{a, b, c, d};
            // With the ends interleaved like this, the chords must cross inside the polygon.
            EXPECT_TRUE(a < c && c < b && b < d) << "n = " << n << ": " << a << b << c << d;
            // Two diameters, such as 1-4 and 2-5 in a hexagon, would meet at the centre, which
            // belongs to no sector.
            EXPECT_FALSE(2 * (b - a) == n && 2 * (d - c) == n) << "n = " << n << ": two diameters";
            EXPECT_LT(previous, pair) << "n = " << n;
            previous = pair;
        });
    }
}

}  // namespace
}  // namespace orvandel
