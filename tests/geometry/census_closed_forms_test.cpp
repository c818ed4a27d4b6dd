// Tests of the closed forms against the published values.
#include "geometry/census_closed_forms.h"

#include <gtest/gtest.h>

namespace orvandel {
namespace {

struct KnownValue {
    std::int64_t EdgeCount;
    std::int64_t Value;
};

// Published values (OEIS A006561), among them n divisible by 4, 6, 12, 18, 24, 30 and 60.
TEST(CensusClosedForms, InteriorPointsMatchThePublishedValues) {
    // For 11 this is 11 choose 4 = 330, but 12 gives 301 instead of 495 because crossings
    // coincide.
    const KnownValue known[] = {{3, 0},      {4, 1},        {5, 5},         {6, 13},        {7, 35},
                                {8, 49},     {9, 126},      {10, 161},      {11, 330},      {12, 301},
                                {18, 1837},  {24, 7297},    {30, 16801},    {60, 405181}};
    for (const auto& [n, points] : known) EXPECT_EQ(ClosedFormInteriorPoints(n), points) << "n = " << n;
}

// Published values (OEIS A007678).
TEST(CensusClosedForms, RegionsMatchThePublishedValues) {
    // One region, plus one per diagonal, plus one less than its diagonals for each point: n = 6
    // gives 1 + 9 + 12 + 2 = 24.
    const KnownValue known[] = {{3, 1},  {4, 4},   {5, 11},  {6, 24},  {7, 50},
                                {8, 80}, {9, 154}, {10, 220}, {11, 375}};
    for (const auto& [n, regions] : known) EXPECT_EQ(ClosedFormRegions(n), regions) << "n = " << n;
}

}  // namespace
}  // namespace orvandel
