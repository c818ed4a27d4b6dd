// Tests of the captions of n and of the central angle.
#include <gtest/gtest.h>

#include "render/captions.h"

namespace orvandel {
namespace {

// The angle is 360 / n with at most two decimals and no trailing zeros: 360 / 7 = 51.428... gives
// 51.43, and 360 / 16 gives 22.5.
struct CaptionCase {
    int n;
    const char* edges;
    const char* angle;
};

class Captions : public ::testing::TestWithParam<CaptionCase> {};

TEST_P(Captions, ShowEdgeCountAndCentralAngle) {
    PolygonModel model;
    SetEdgeCount(model, static_cast<std::uint8_t>(GetParam().n));
    EXPECT_EQ(EdgeCountCaption(model), GetParam().edges);
    EXPECT_EQ(AngleCaption(model), GetParam().angle);
}

// The test runs in the C locale, whose decimal separator is a point.
INSTANTIATE_TEST_SUITE_P(Polygons, Captions,
                         ::testing::Values(CaptionCase{3, "3", "120"}, CaptionCase{7, "7", "51.43"},
                                           CaptionCase{16, "16", "22.5"}, CaptionCase{60, "60", "6"},
                                           CaptionCase{11, "11", "32.73"},
                                           CaptionCase{40, "40", "9"}));

TEST(Captions, StartValuesMatchTheTriangle) {
    // SetEdgeCount is not called, so the model's own start values have to agree with each other.
    const PolygonModel model;
    EXPECT_EQ(EdgeCountCaption(model), "3");
    EXPECT_EQ(AngleCaption(model), "120");
}

}  // namespace
}  // namespace orvandel
