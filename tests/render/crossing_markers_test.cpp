#include <gtest/gtest.h>

#include <vector>

#include "render/crossing_markers.h"
#include "scene_fixture.h"

namespace orvandel {
namespace {

using Pixel = std::pair<int, int>;

// Shows the crossings of an n-gon whose screen has been refreshed, as the
// window does before the box is ticked.
struct ShownCrossings : SceneFixture {
    explicit ShownCrossings(int n) : SceneFixture(n) {
        RefreshAll(pictures());
        ShowCrossings(*scene);
    }
};

void ExpectDotsAt(ShownCrossings& f, const std::vector<Pixel>& centres, TColor colour) {
    for (const auto& [x, y] : centres) {
        for (const auto& [dx, dy] : {Pixel{0, 0}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}, {1, 1}}) {
            EXPECT_EQ(f.pictures().ScreenPicture.Pixel(x + dx, y + dy), colour) << x << "," << y;
            EXPECT_EQ(f.drawingArea.Pixel(x + dx, y + dy), colour) << x << "," << y;
        }
        EXPECT_NE(f.pictures().BasePicture.Pixel(x, y), colour) << x << "," << y;
    }
}

TEST(ShowCrossings, PentagonHasFiveGreyDots) {
    ShownCrossings f(5);
    ExpectDotsAt(f, {{608, 352}, {674, 557}, {500, 683}, {326, 557}, {392, 352}}, clGray);
    EXPECT_TRUE(f.scene->CrossingsShown);
    EXPECT_FALSE(f.scene->Busy);
}

TEST(ShowCrossings, HexagonHasTwelveGreyDotsAndKeepsItsCentreDot) {
    ShownCrossings f(6);
    ExpectDotsAt(f,
                 {{639, 260}, {777, 500}, {639, 740}, {361, 740}, {223, 500}, {361, 260},
                  {500, 260}, {708, 380}, {708, 620}, {500, 740}, {292, 620}, {292, 380}},
                 clGray);
    EXPECT_EQ(f.drawingArea.Pixel(500, 500), clBlack);
}

TEST(ShowCrossings, DodecagonDrawsItsQuadruplePointsLast) {
    ShownCrossings f(12);
    const CrossingTable& table = f.scene->Crossings;
    ASSERT_EQ(table.CrossingCount, 25);
    EXPECT_EQ(table.Crossings(25).Count, 4);
    const Crossing& last = table.Crossings(25);
    const Pixel centre{static_cast<int>(PixelColumn(last.X)), static_cast<int>(PixelRow(last.Y))};
    ExpectDotsAt(f, {centre}, 0x00B000);
}

TEST(ShowCrossings, PolygonsWithoutDiagonalCrossingsDrawNothingButCountAsShown) {
    for (int n : {3, 4}) {
        ShownCrossings f(n);
        EXPECT_EQ(f.scene->Crossings.CrossingCount, 0);
        EXPECT_TRUE(SamePixels(f.drawingArea, f.pictures().BasePicture));
        EXPECT_TRUE(f.scene->CrossingsShown);
    }
}

TEST(ShowCrossings, NeverReachesTheBasePicture) {
    SceneFixture f(9);
    TBitmap before(1001, 1001);
    before.Canvas().CopyRect(f.pictures().FullRect, f.pictures().BasePicture.Canvas(),
                             f.pictures().FullRect);
    ShowCrossings(*f.scene);
    EXPECT_TRUE(SamePixels(before, f.pictures().BasePicture));
}

TEST(DrawCrossingMarkers, TurnsThePointByEveryCentralAngle) {
    SceneFixture f(4);
    RefreshAll(f.pictures());
    DrawCrossingMarkers(*f.scene, 3, 100, 200);  // pixel (600, 300) and its quarter turns
    for (const auto& [x, y] : {Pixel{600, 300}, {700, 600}, {400, 700}, {300, 400}}) {
        EXPECT_EQ(f.drawingArea.Pixel(x, y), clRed) << x << "," << y;
    }
}

struct ColourCase {
    std::uint8_t count;
    TColor colour;
};

TEST(MultiplicityColor, FollowsTheTableAndIsBlackOutsideIt) {
    for (const ColourCase& c : {ColourCase{2, 0x808080}, {3, 0x0000FF}, {4, 0x00B000}, {5, 0xFF8000},
                                {6, 0xFFFF00}, {7, 0x00C0FF}, {8, 0xFF00FF}, {0, 0}, {1, 0}, {9, 0},
                                {255, 0}}) {
        EXPECT_EQ(MultiplicityColor(c.count), c.colour) << int{c.count};
    }
}

}  // namespace
}  // namespace orvandel
