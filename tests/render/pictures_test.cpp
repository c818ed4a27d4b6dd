#include <gtest/gtest.h>

#include "render/pictures.h"
#include "scene_fixture.h"

namespace orvandel {
namespace {

constexpr TColor kMark = 0x123456;

TEST(GrowRect, CoversBothRectanglesAndTheSpaceBetween) {
    PictureSet pictures;
    AddRestoreRect(pictures, {10, 10, 20, 20});
    AddRestoreRect(pictures, {100, 50, 110, 60});
    EXPECT_EQ(pictures.RestoreRect, (TRect{10, 10, 110, 60}));
}

TEST(GrowRect, NewRegionReplacesAStaleRectangle) {
    PictureSet pictures;
    pictures.FlushRect = {0, 0, 900, 900};
    AddFlushRect(pictures, {5, 6, 7, 8});
    EXPECT_EQ(pictures.FlushRect, (TRect{5, 6, 7, 8}));
}

TEST(Pictures, AfterCreationTheWholeAreaWaitsForTheFirstPaint) {
    SceneFixture f;
    EXPECT_FALSE(f.pictures().RestorePending);
    EXPECT_TRUE(f.pictures().FlushPending);
    EXPECT_EQ(f.pictures().FlushRect, (TRect{0, 0, 1001, 1001}));
    EXPECT_EQ(f.pictures().FullRect, (TRect{0, 0, 1001, 1001}));
    EXPECT_TRUE(SamePixels(f.pictures().ScreenPicture, f.pictures().BasePicture));
    EXPECT_EQ(f.pictures().DrawTarget, &f.pictures().BasePicture);
}

TEST(Pictures, RestoreWithNothingPendingLeavesTheFlushRegionAlone) {
    SceneFixture f;
    f.pictures().FlushRect = {1, 2, 3, 4};
    f.pictures().FlushPending = true;
    f.pictures().ScreenPicture.Canvas().Brush.Color = kMark;
    f.pictures().ScreenPicture.Canvas().FillRect({0, 0, 10, 10});
    RestoreScreen(f.pictures());
    EXPECT_EQ(f.pictures().FlushRect, (TRect{1, 2, 3, 4}));
    EXPECT_TRUE(f.pictures().FlushPending);
    EXPECT_EQ(f.pictures().ScreenPicture.Pixel(5, 5), kMark);
}

TEST(Pictures, FlushWithNothingPendingCopiesNothing) {
    SceneFixture f;
    f.pictures().FlushPending = false;
    FlushScreen(f.pictures());
    EXPECT_EQ(f.drawingArea.Pixel(0, 0), clBlack);  // a new bitmap's pixels
}

TEST(Pictures, RestoreWithoutPendingFlushMakesTheFlushRegionTheRestoredOne) {
    SceneFixture f;
    f.pictures().FlushPending = false;
    f.pictures().FlushRect = {0, 0, 1001, 1001};
    AddRestoreRect(f.pictures(), {40, 50, 60, 70});
    RestoreScreen(f.pictures());
    EXPECT_FALSE(f.pictures().RestorePending);
    EXPECT_TRUE(f.pictures().FlushPending);
    EXPECT_EQ(f.pictures().FlushRect, (TRect{40, 50, 60, 70}));
}

TEST(Pictures, RestoreCopiesOnlyItsRegionFromTheBasePicture) {
    SceneFixture f;
    TCanvas& screen = f.pictures().ScreenPicture.Canvas();
    screen.Brush.Color = kMark;
    screen.FillRect({0, 0, 100, 100});
    AddRestoreRect(f.pictures(), {10, 10, 20, 20});
    RestoreScreen(f.pictures());
    EXPECT_EQ(f.pictures().ScreenPicture.Pixel(10, 10), 0xE0E0E0u);
    EXPECT_EQ(f.pictures().ScreenPicture.Pixel(19, 19), 0xE0E0E0u);
    EXPECT_EQ(f.pictures().ScreenPicture.Pixel(20, 19), kMark);
    EXPECT_EQ(f.pictures().ScreenPicture.Pixel(9, 10), kMark);
}

TEST(Pictures, RegionsReachingPastTheEdgesAreClipped) {
    SceneFixture f;
    AddRestoreRect(f.pictures(), {-50000, -50000, 50000, 50000});
    RestoreScreen(f.pictures());
    FlushScreen(f.pictures());
    EXPECT_TRUE(SamePixels(f.drawingArea, f.pictures().BasePicture));
}

TEST(Pictures, RefreshAllShowsTheBasePictureAndClearsBothRegions) {
    SceneFixture f;
    f.pictures().ScreenPicture.Canvas().Brush.Color = kMark;
    f.pictures().ScreenPicture.Canvas().FillRect({300, 300, 400, 400});
    RefreshAll(f.pictures());
    EXPECT_FALSE(f.pictures().RestorePending);
    EXPECT_FALSE(f.pictures().FlushPending);
    EXPECT_TRUE(SamePixels(f.drawingArea, f.pictures().BasePicture));
    EXPECT_TRUE(SamePixels(f.pictures().ScreenPicture, f.pictures().BasePicture));
}

TEST(Pictures, PaintShowsTheOverlaysWithoutRestoring) {
    SceneFixture f;
    RefreshAll(f.pictures());
    f.pictures().ScreenPicture.Canvas().Brush.Color = kMark;
    f.pictures().ScreenPicture.Canvas().FillRect({300, 300, 305, 305});
    f.drawingArea.Canvas().Brush.Color = clWhite;
    f.drawingArea.Canvas().FillRect({600, 100, 800, 800});  // a panel drawn on the area only
    PaintBox1Paint(f.pictures());
    EXPECT_EQ(f.drawingArea.Pixel(302, 302), kMark);
    EXPECT_TRUE(SamePixels(f.drawingArea, f.pictures().ScreenPicture));
    EXPECT_FALSE(f.pictures().FlushPending);
}

}  // namespace
}  // namespace orvandel
