// Tests of the census's chords: where they cross, in both arithmetics, the
// sort of their keys and the grouping into points.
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
    const struct {
        int N, S, C, D;
    } cases[] = {{5, 2, 1, 3}, {12, 6, 3, 9}, {12, 4, 1, 7}, {60, 29, 5, 40}, {1000, 500, 1, 999}, {1000, 2, 1, 3}};
    for (const auto& [n, s, c, d] : cases) {
        const auto at = [n](int k) {
            const double angle = 2 * std::numbers::pi * k / n;
            return std::pair{std::cos(angle), std::sin(angle)};
        };
        const auto [ax, ay] = at(0);
        const auto [bx, by] = at(s);
        const auto [cx, cy] = at(c);
        const auto [dx, dy] = at(d);
        const double t = ((cx - ax) * (dy - cy) - (cy - ay) * (dx - cx)) / ((bx - ax) * (dy - cy) - (by - ay) * (dx - cx));
        EXPECT_NEAR(static_cast<double>(ChordSines<ExtendedArithmetic>(n).CrossingParameter(s, c, d)), t, 1e-12)
            << n << ": " << s << " / " << c << "-" << d;
        const ChordSines<QuadArithmetic> quad(n);
        EXPECT_NEAR(static_cast<double>(quad.CrossingParameter(s, c, d)), t, 1e-12);
    }
    EXPECT_LT(std::fabs(ChordSines<ExtendedArithmetic>(12).CrossingParameter(6, 3, 9) - 0.5L), 1e-18L)
        << "diameters meet at the centre";
    EXPECT_NEAR(static_cast<double>(ChordSines<ExtendedArithmetic>(12).ChordLength(6)), 960, 1e-12);
}

// Where the long double arithmetic is exact to its last bits, quadruple
// precision must agree with it there and go on far below.
TEST(ChordSines, QuadruplePrecisionReachesFarBelowLongDouble) {
    const ChordSines<QuadArithmetic> quad(12);
    const QuadReal centre = quad.CrossingParameter(6, 3, 9) - QuadReal{0.5};
    EXPECT_LT(static_cast<double>(centre < 0 ? -centre : centre), 1e-32);
    const long double extended = ChordSines<ExtendedArithmetic>(7).CrossingParameter(3, 1, 5);
    const auto refined = static_cast<long double>(ChordSines<QuadArithmetic>(7).CrossingParameter(3, 1, 5));
    EXPECT_LT(std::fabs(extended - refined), 1e-18L);
    EXPECT_EQ(QuadArithmetic::KeyOf(QuadReal{0.5}), QuadArithmetic::Key{1} << 126);
    EXPECT_EQ(ExtendedArithmetic::KeyOf(0.5L), ExtendedArithmetic::Key{1} << 62);
}

TEST(SortByKey, SortsLikeTheStandardSort) {
    std::mt19937_64 random(7);
    std::vector<ParameterKey> scratch;
    std::vector<std::uint32_t> buckets;
    const auto identity = [](ParameterKey key) { return key; };
    const ParameterKey half = ParameterKey{1} << 62;
    const std::vector<std::vector<ParameterKey>> inputs = {
        {},
        {42},
        {5, 5, 5, 1},
        {half, 0, half - 1, 3, half + 1},
    };
    for (std::vector<ParameterKey> keys : inputs) {
        std::vector<ParameterKey> expected = keys;
        std::sort(expected.begin(), expected.end());
        SortByKey(keys, scratch, buckets, identity);
        EXPECT_EQ(keys, expected);
    }
    // Spread over the whole range, and crowded into one bucket's width.
    for (const ParameterKey range : {ParameterKey{1} << 63, ParameterKey{1} << 20}) {
        std::vector<ParameterKey> keys(5000);
        for (ParameterKey& key : keys) key = half / 2 + random() % range;
        std::vector<ParameterKey> expected = keys;
        std::sort(expected.begin(), expected.end());
        SortByKey(keys, scratch, buckets, identity);
        EXPECT_EQ(keys, expected);
    }
    // Entries carrying more than their key, with keys of 128 bits.
    using Wide = QuadArithmetic::Key;
    std::vector<std::pair<Wide, int>> entries;
    for (int i = 0; i < 3000; ++i) entries.emplace_back((Wide{random()} << 64 | random()) >> 1, i);
    std::vector<std::pair<Wide, int>> expected = entries;
    std::sort(expected.begin(), expected.end());
    std::vector<std::pair<Wide, int>> wideScratch;
    SortByKey(entries, wideScratch, buckets, [](const std::pair<Wide, int>& entry) { return entry.first; });
    EXPECT_TRUE(entries == expected);
}

// On a chord of the tolerance times 2^40 px the tolerance is 2^23 keys wide.
TEST(ForEachCoincidentGroup, GroupsNeighboursWithinTheToleranceAndMeasuresTheMargin) {
    const long double samePoint = ExtendedArithmetic::SamePointDistance();
    const long double length = samePoint * 0x1p40L;
    const ParameterKey tolerance = ToleranceKey<ExtendedArithmetic>(length);
    ASSERT_NEAR(static_cast<double>(tolerance), 0x1p23, 1);
    const std::vector<ParameterKey> keys = {100, 100 + tolerance / 4, 100 + tolerance / 2,
                                            100 + 40 * tolerance, 100 + 100 * tolerance};
    std::vector<std::pair<std::size_t, std::size_t>> groups;
    CoincidenceMargin margin;
    ForEachCoincidentGroup<ExtendedArithmetic, ParameterKey>(
        keys, [](ParameterKey key) { return key; }, length, margin,
        [&](std::size_t first, std::size_t end) { groups.emplace_back(first, end); });
    EXPECT_EQ(groups, (std::vector<std::pair<std::size_t, std::size_t>>{{0, 3}, {3, 4}, {4, 5}}));
    EXPECT_NEAR(static_cast<double>(margin.ScatterClearance), 2, 1e-6);
    EXPECT_NEAR(static_cast<double>(margin.DistinctClearance), 39.5, 1e-6);
}

}  // namespace
}  // namespace orvandel
