// Tests of the pending damage's bands.
#include <vector>

#include <gtest/gtest.h>

#include "platform/widgets/pending_bands.h"

namespace orvandel {
namespace {

// Right and bottom are exclusive in both lists, and the expected boxes stand in order from the top
// down, since the comparison depends on order.
struct BandsCase {
    const char* name;
    std::vector<TRect> added;
    std::vector<TRect> boxes;
};

// A 100-row surface in bands of 10 rows.
class Bands : public ::testing::TestWithParam<BandsCase> {};

TEST_P(Bands, KeepOneBoxPerBandAndJoinBandsOfTheSameColumns) {
    PendingBands bands(100, 10);
    EXPECT_FALSE(bands.Pending());
    for (const TRect& r : GetParam().added) bands.Add(r);
    // Additions that are empty or lie wholly outside the rows must leave nothing pending.
    EXPECT_EQ(bands.Pending(), !GetParam().boxes.empty());
    EXPECT_EQ(bands.Boxes(), GetParam().boxes);
}

// Rows 7 to 33 touch bands 0 to 3 with the same columns, so they join into one box that keeps its
// exact ends. Rows 2 to 3 and 6 to 7 share band 0, so their boxes merge into {0, 2, 50, 8}, gap
// included. Rows are cut to 0 up to 100.
INSTANTIATE_TEST_SUITE_P(
    Additions, Bands,
    ::testing::Values(
        BandsCase{"OneBoxAcrossBandsStaysWhole", {{3, 7, 9, 34}}, {{3, 7, 9, 34}}},
        BandsCase{"FarApartStayApart", {{0, 2, 5, 4}, {90, 95, 99, 98}}, {{0, 2, 5, 4}, {90, 95, 99, 98}}},
        BandsCase{"InOneBandGrowTogether", {{0, 2, 5, 4}, {40, 6, 50, 8}}, {{0, 2, 50, 8}}},
        BandsCase{"ADiscLikeShapeNarrowsAtItsEnds",
                  {{40, 0, 60, 10}, {10, 10, 90, 30}, {45, 30, 55, 35}},
                  {{40, 0, 60, 10}, {10, 10, 90, 30}, {45, 30, 55, 35}}},
        BandsCase{"RowsPastTheSurfaceDrop", {{1, -20, 2, 3}, {1, 99, 2, 130}, {1, 100, 2, 120}},
                  {{1, 0, 2, 3}, {1, 99, 2, 100}}},
        BandsCase{"EmptyAddsNothing", {{5, 5, 5, 9}, {5, 200, 9, 300}}, {}}),
    [](const auto& info) { return info.param.name; });

TEST(Bands, ClearingForgetsEverything) {
    PendingBands bands(100, 10);
    // This fills every band, so an extent left behind by Clear would widen the small box added
    // afterwards.
    bands.Add({0, 0, 100, 100});
    bands.Clear();
    EXPECT_FALSE(bands.Pending());
    bands.Add({5, 6, 7, 8});
    EXPECT_EQ(bands.Boxes(), (std::vector<TRect>{{5, 6, 7, 8}}));
}

}  // namespace
}  // namespace orvandel
