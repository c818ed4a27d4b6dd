#include "geometry/crossing_rank.h"

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace orvandel {
namespace {

struct PairsToDiagonals {
    std::uint8_t Pairs;
    std::uint8_t Diagonals;
};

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
    for (int i = 1; i <= 6; ++i) table->Crossings(i) = {pairs[i - 1], static_cast<float>(i), 0};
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

}  // namespace
}  // namespace orvandel
