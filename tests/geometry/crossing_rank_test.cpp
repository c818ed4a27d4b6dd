// Tests of the ranking: pair counts become diagonals and the order is a
// stable sort's.
#include "geometry/crossing_rank.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace orvandel {
namespace {

// One expected conversion. When k diagonals meet in a point they cross in k(k-1)/2 pairs, so 6
// pairs become 4 diagonals, as 4 * 3 / 2 = 6.
struct PairsToDiagonals {
    std::uint8_t Pairs;
    std::uint8_t Diagonals;
};

// The first row covers k = 2 to 8. Counts in the second row must come back unchanged: 2 and 4 are
// not of the form k(k-1)/2, and 36, though it equals 9 * 8 / 2, lies above 28, the largest count
// converted here.
constexpr PairsToDiagonals kMapping[] = {
    {1, 2}, {3, 3}, {6, 4}, {10, 5}, {15, 6}, {21, 7}, {28, 8},
    {2, 2}, {4, 4}, {36, 36}, {255, 255},
};

TEST(RankCrossings, PairCountsBecomeDiagonalCounts) {
    for (const PairsToDiagonals& row : kMapping) {
        auto table = std::make_unique<CrossingTable>();
        table->CrossingCount = 1;
        table->Crossings(1) = {row.Pairs, 1, 2};
        RankCrossings(*table);
        EXPECT_EQ(table->Crossings(1).Count, row.Diagonals) << "pairs = " << int{row.Pairs};
    }
}

TEST(RankCrossings, SortsByCountKeepingTheOrderOfEqualCounts) {
    auto table = std::make_unique<CrossingTable>();
    const std::uint8_t pairs[] = {6, 1, 3, 1, 6, 1};
    // X records the starting slot, so entries with equal counts can still be told apart after the
    // sort.
    for (int i = 1; i <= 6; ++i) table->Crossings(i) = {pairs[i - 1], static_cast<float>(i), 0};
    // Slot 7 lies past CrossingCount and must stay as it is; ranking it would turn its count of 1
    // into 2.
    table->Crossings(7) = {1, 99, 99};
    table->CrossingCount = 6;
    RankCrossings(*table);
    std::vector<int> counts;
    std::vector<float> xs;
    for (int i = 1; i <= 6; ++i) {
        counts.push_back(table->Crossings(i).Count);
        xs.push_back(table->Crossings(i).X);
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 2, 2, 3, 4, 4}));
    EXPECT_EQ(xs, (std::vector<float>{2, 4, 6, 3, 1, 5}));
    EXPECT_EQ(table->Crossings(7).Count, 1);
    EXPECT_EQ(table->Crossings(7).X, 99.0f);
}

// Enough entries, of a few counts in long stretches and scattered, that
// both the simple crossings and the others number many.
TEST(RankCrossings, SortsAThousandEntriesAsAStableSortWould) {
    auto table = std::make_unique<CrossingTable>();
    std::mt19937 random(3);
    std::uniform_int_distribution<int> pairs(0, 9);
    const int used = 1003;
    std::vector<Crossing> expected;
    for (int i = 1; i <= used; ++i) {
        const auto count = static_cast<std::uint8_t>(i % 97 < 60 ? 1 : pairs(random));
        table->Crossings(i) = {count, static_cast<float>(i), 0};
    }
    table->CrossingCount = used;
    // The expected entries are copied first because RankCrossings reorders the table in place.
    for (int i = 1; i <= used; ++i) {
        Crossing ranked = table->Crossings(i);
        // Draws end at 9, so only 1, 3 and 6 need converting. A drawn 2 then ties with a converted
        // 1, and a 4 with a converted 6; such ties must keep their slot order too.
        ranked.Count = ranked.Count == 1 ? 2 : ranked.Count == 3 ? 3 : ranked.Count == 6 ? 4 : ranked.Count;
        expected.push_back(ranked);
    }
    std::stable_sort(expected.begin(), expected.end(),
                     [](const Crossing& a, const Crossing& b) { return a.Count < b.Count; });
    RankCrossings(*table);
    for (int i = 1; i <= used; ++i) {
        EXPECT_EQ(table->Crossings(i).Count, expected[static_cast<std::size_t>(i - 1)].Count) << i;
        EXPECT_EQ(table->Crossings(i).X, expected[static_cast<std::size_t>(i - 1)].X) << i;
    }
}

}  // namespace
}  // namespace orvandel
