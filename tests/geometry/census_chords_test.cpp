/*
 * Tests the steps that turn the crossings along one chord into distinct points: the crossing's
 * position as a fraction of the chord, the sorting of integer keys, and the grouping of sorted
 * keys that lie close together. Each step is compared with an independent calculation or with
 * hand-made input whose answer is known.
 */
#include "geometry/census_chords.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace orvandel {
namespace {

// The product of sines against the intersection of the two lines worked
// out from the vertices' coordinates.
TEST(ChordSines, CrossingParameterIsWhereTheLinesMeet) {
    // In each case C < S < D, so the chord C-D has its ends on either side of the chord 0-S and
    // the two cross inside the circle.
    const struct {
        int N, S, C, D;
    } cases[] = {{5, 2, 1, 3}, {12, 6, 3, 9}, {12, 4, 1, 7}, {60, 29, 5, 40}, {1000, 500, 1, 999}, {1000, 2, 1, 3}};
    for (const auto& [n, s, c, d] : cases) {
        // A unit circle will do, since the parameter is a ratio of lengths and the radius cancels
        // out.
        const auto at = [n](int k) {
            const double angle = 2 * std::numbers::pi * k / n;
            return std::pair{std::cos(angle), std::sin(angle)};
        };
        const auto [ax, ay] = at(0);
        const auto [bx, by] = at(s);
        const auto [cx, cy] = at(c);
        const auto [dx, dy] = at(d);
        // Solves for the t at which a + t(b - a) lies on the line c-d, so t is 0 at vertex 0 and 1
        // at vertex s.
        const double t = ((cx - ax) * (dy - cy) - (cy - ay) * (dx - cx)) / ((bx - ax) * (dy - cy) - (by - ay) * (dx - cx));
        EXPECT_NEAR(static_cast<double>(ChordSines(n).CrossingParameter(s, c, d)), t, 1e-12)
            << n << ": " << s << " / " << c << "-" << d;
    }
    // Compared in long double, because 1e-18 is finer than the spacing of doubles near 0.5.
    EXPECT_LT(std::fabs(ChordSines(12).CrossingParameter(6, 3, 9) - 0.5L), 1e-18L) << "diameters meet at the centre";
    EXPECT_NEAR(static_cast<double>(ChordSines(12).ChordLength(6)), 960, 1e-12);
}

TEST(SortKeys, SortsLikeTheStandardSort) {
    std::mt19937_64 random(7);
    // Both buffers are shared by all the calls below, so contents and sizes left by one sort must
    // not affect the next.
    std::vector<ParameterKey> scratch;
    std::vector<std::uint32_t> buckets;
    const std::vector<std::vector<ParameterKey>> inputs = {
        {},
        {42},
        {5, 5, 5, 1},
        {kHalfKey, 0, kHalfKey - 1, 3, kHalfKey + 1},
    };
    for (std::vector<ParameterKey> keys : inputs) {
        std::vector<ParameterKey> expected = keys;
        std::sort(expected.begin(), expected.end());
        SortKeys(keys, scratch, buckets);
        EXPECT_EQ(keys, expected);
    }
    // Spread over the whole range, and crowded into one bucket's width.
    for (const ParameterKey range : {ParameterKey{1} << 63, ParameterKey{1} << 20}) {
        std::vector<ParameterKey> keys(5000);
        // With 5000 keys in a range of 2^20, repeated values are practically certain too.
        for (ParameterKey& key : keys) key = kHalfKey / 2 + random() % range;
        std::vector<ParameterKey> expected = keys;
        std::sort(expected.begin(), expected.end());
        SortKeys(keys, scratch, buckets);
        EXPECT_EQ(keys, expected);
    }
}

// On a chord of kSamePointDistance * 2^40 px the tolerance is 2^23 keys wide.
TEST(ForEachCoincidentGroup, GroupsNeighboursWithinTheToleranceAndMeasuresTheMargin) {
    const long double length = kSamePointDistance * 0x1p40L;
    const ParameterKey tolerance = ToleranceKey(length);
    ASSERT_NEAR(static_cast<double>(tolerance), 0x1p23, 1);
    // The first three keys span half a tolerance. The gap to the fourth is 40 - 0.5 = 39.5
    // tolerances and the next is 60, so 39.5 is the smallest distance between groups.
    const std::vector<ParameterKey> keys = {100, 100 + tolerance / 4, 100 + tolerance / 2,
                                            100 + 40 * tolerance, 100 + 100 * tolerance};
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    CoincidenceMargin margin;
    ForEachCoincidentGroup<ParameterKey>(keys, [](ParameterKey key) { return key; }, length, margin,
                                         [&](std::size_t first, std::size_t end) { groups.emplace_back(first, end); });
    // Groups are half-open index ranges, and a key with no neighbour forms a group of its own.
    EXPECT_EQ(groups, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 3}, {3, 4}, {4, 5}}));
    // The scatter is measured across the whole group, as the gaps between its neighbours are just
    // a quarter.
    EXPECT_NEAR(static_cast<double>(margin.LargestScatter / kSamePointDistance), 0.5, 1e-6);
    EXPECT_NEAR(static_cast<double>(margin.SmallestDistinctDistance / kSamePointDistance), 39.5, 1e-6);
}

}  // namespace
}  // namespace orvandel
