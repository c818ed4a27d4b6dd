// Tests of the search for every n against the brute-force reference: the
// sector times n is the whole figure.
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/crossings.h"
#include "tests/geometry/brute_force_reference.h"

namespace orvandel {
namespace {

class CrossingStatistics : public testing::TestWithParam<int> {};

// The first sector times n must reproduce the whole figure: every entry is
// one of n rotated copies of a point, so entries of multiplicity m times n
// are the figure's points of multiplicity m, the centre aside.
TEST_P(CrossingStatistics, SectorTimesEdgeCountMatchesTheWholeFigure) {
    const int n = GetParam();
    const test::FigureStatistics reference = test::BruteForceStatistics(n);
    ASSERT_EQ(reference.UnevenPoints, 0);

    auto table = std::make_unique<CrossingTable>();
    PolygonModel model;
    SetEdgeCount(model, static_cast<std::uint8_t>(n));
    FindCrossings(*table, model);
    RankCrossings(*table);

    std::map<int, long long> found;
    std::vector<std::pair<float, float>> positions;
    for (int i = 1; i <= table->CrossingCount; ++i) {
        const Crossing& crossing = table->Crossings(i);
        found[crossing.Count] += n;
        positions.emplace_back(crossing.X, crossing.Y);
    }
    EXPECT_EQ(found, reference.PointsByMultiplicity);
    for (const auto& [multiplicity, points] : found) {
        EXPECT_TRUE(multiplicity >= 2 && multiplicity <= 8) << points << " points of " << multiplicity;
    }
    std::sort(positions.begin(), positions.end());
    EXPECT_EQ(std::adjacent_find(positions.begin(), positions.end()), positions.end())
        << "two entries share their single-precision position";
}

INSTANTIATE_TEST_SUITE_P(EveryEdgeCount, CrossingStatistics, testing::Range(3, 61),
                         [](const testing::TestParamInfo<int>& info) { return "n" + std::to_string(info.param); });

}  // namespace
}  // namespace orvandel
