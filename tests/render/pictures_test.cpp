// Tests of the pictures' refresh regions, restore and flush.
#include <gtest/gtest.h>

#include "render/pictures.h"
#include "same_pixels.h"

namespace orvandel {
namespace {

// Pixels travel in two steps, from BasePicture to ScreenPicture by a restore and from there to the
// drawing area by a flush, each limited to its own pending box. A restore hands its box on to the
// flush region, so the two calls belong in that order. The tests plant this colour, or a rectangle
// of it, on one surface and look at whether a step overwrote it, carried it along or left it
// alone.
constexpr TColor kMark = 0x123456;

// Gathering boxes touches no bitmap, so a bare PictureSet without a scene is enough.
TEST(PendingRegions, TwoAdditionsCoverBothRectanglesAndTheSpaceBetween) {
    PictureSet pictures;
    AddRestoreRect(pictures, {10, 10, 20, 20});
    AddRestoreRect(pictures, {100, 50, 110, 60});
    EXPECT_EQ(pictures.RestoreRegion.Box(), (TRect{10, 10, 110, 60}));
}

TEST(PendingRegions, AnAdditionAfterAFlushReplacesTheStaleRectangle) {
    HeadlessScene f;
    PictureSet& pictures = f.Pictures();
    AddFlushRect(pictures, {0, 0, 900, 900});
    // This also takes the whole-area box left from creation. Were the old box merged rather than
    // replaced, the next addition would vanish inside it.
    FlushScreen(pictures);
    AddFlushRect(pictures, {5, 6, 7, 8});
    EXPECT_EQ(pictures.FlushRegion.Box(), (TRect{5, 6, 7, 8}));
}

// Creation has already restored the figure to ScreenPicture, which is why only the flush is
// outstanding.
TEST(Pictures, AfterCreationTheWholeAreaWaitsForTheFirstPaint) {
    HeadlessScene f;
    EXPECT_FALSE(f.Pictures().RestoreRegion.Pending());
    EXPECT_TRUE(f.Pictures().FlushRegion.Pending());
    EXPECT_EQ(f.Pictures().FlushRegion.Box(), (TRect{0, 0, 1001, 1001}));
    EXPECT_EQ(kFullRect, (TRect{0, 0, 1001, 1001}));
    EXPECT_TRUE(SamePixels(f.Pictures().ScreenPicture, f.Pictures().BasePicture));
}

TEST(Pictures, RestoreWithNothingPendingLeavesTheFlushRegionAlone) {
    HeadlessScene f;
    FlushScreen(f.Pictures());  // the whole area was waiting
    AddFlushRect(f.Pictures(), {1, 2, 3, 4});
    // The mark exists on ScreenPicture alone, so a restore that reused an old box would wipe it
    // out.
    f.Pictures().ScreenPicture.Canvas().Brush.Color = kMark;
    f.Pictures().ScreenPicture.Canvas().FillRect({0, 0, 10, 10});
    RestoreScreen(f.Pictures());
    EXPECT_EQ(f.Pictures().FlushRegion.Box(), (TRect{1, 2, 3, 4}));
    EXPECT_TRUE(f.Pictures().FlushRegion.Pending());
    EXPECT_EQ(f.Pictures().ScreenPicture.Pixel(5, 5), kMark);
}

TEST(Pictures, FlushWithNothingPendingCopiesNothing) {
    HeadlessScene f;
    FlushScreen(f.Pictures());
    TCanvas& area = f.DrawingArea.Canvas();
    area.Brush.Color = kMark;
    // Painting the area directly makes it differ from ScreenPicture; a second flush that copied
    // anything at the corner would bring the background back.
    area.FillRect(kFullRect);
    FlushScreen(f.Pictures());
    EXPECT_EQ(f.DrawingArea.Pixel(0, 0), kMark);
}

TEST(Pictures, RestoreWithoutPendingFlushMakesTheFlushRegionTheRestoredOne) {
    HeadlessScene f;
    // Otherwise the restored box would be merged into the waiting whole-area box and could not be
    // told apart.
    FlushScreen(f.Pictures());  // the whole area was waiting
    AddRestoreRect(f.Pictures(), {40, 50, 60, 70});
    RestoreScreen(f.Pictures());
    EXPECT_FALSE(f.Pictures().RestoreRegion.Pending());
    EXPECT_TRUE(f.Pictures().FlushRegion.Pending());
    EXPECT_EQ(f.Pictures().FlushRegion.Box(), (TRect{40, 50, 60, 70}));
}

TEST(Pictures, RestoreCopiesOnlyItsRegionFromTheBasePicture) {
    HeadlessScene f;
    TCanvas& screen = f.Pictures().ScreenPicture.Canvas();
    screen.Brush.Color = kMark;
    screen.FillRect({0, 0, 100, 100});
    AddRestoreRect(f.Pictures(), {10, 10, 20, 20});
    RestoreScreen(f.Pictures());
    // The box is half open: 10 to 19 is restored in both directions, while column 20 and column 9
    // keep the mark.
    EXPECT_EQ(f.Pictures().ScreenPicture.Pixel(10, 10), 0xE0E0E0u);
    EXPECT_EQ(f.Pictures().ScreenPicture.Pixel(19, 19), 0xE0E0E0u);
    EXPECT_EQ(f.Pictures().ScreenPicture.Pixel(20, 19), kMark);
    EXPECT_EQ(f.Pictures().ScreenPicture.Pixel(9, 10), kMark);
}

TEST(Pictures, RegionsReachingPastTheEdgesAreClipped) {
    HeadlessScene f;
    // The box reaches far past the bitmap on every side, and beyond 16-bit coordinates too; the
    // copies must still cover exactly the pixels that exist.
    AddRestoreRect(f.Pictures(), {-50000, -50000, 50000, 50000});
    RestoreScreen(f.Pictures());
    FlushScreen(f.Pictures());
    EXPECT_TRUE(SamePixels(f.DrawingArea, f.Pictures().BasePicture));
}

TEST(Pictures, RefreshAllShowsTheBasePictureAndClearsBothRegions) {
    HeadlessScene f;
    f.Pictures().ScreenPicture.Canvas().Brush.Color = kMark;
    // Only ScreenPicture is spoiled, so the refresh has to restore before it flushes; a flush
    // alone would carry the mark to the drawing area.
    f.Pictures().ScreenPicture.Canvas().FillRect({300, 300, 400, 400});
    RefreshAll(f.Pictures());
    EXPECT_FALSE(f.Pictures().RestoreRegion.Pending());
    EXPECT_FALSE(f.Pictures().FlushRegion.Pending());
    EXPECT_TRUE(SamePixels(f.DrawingArea, f.Pictures().BasePicture));
    EXPECT_TRUE(SamePixels(f.Pictures().ScreenPicture, f.Pictures().BasePicture));
}

TEST(Pictures, PaintShowsTheOverlaysWithoutRestoring) {
    HeadlessScene f;
    // After this nothing is pending, so the paint below has to copy the whole area of its own
    // accord and not just a gathered box.
    RefreshAll(f.Pictures());
    f.Pictures().ScreenPicture.Canvas().Brush.Color = kMark;
    f.Pictures().ScreenPicture.Canvas().FillRect({300, 300, 305, 305});
    f.DrawingArea.Canvas().Brush.Color = clWhite;
    f.DrawingArea.Canvas().FillRect({600, 100, 800, 800});  // a panel drawn on the area only
    PaintBox1Paint(f.Pictures());
    EXPECT_EQ(f.DrawingArea.Pixel(302, 302), kMark);
    // Equality with ScreenPicture proves two things at once: the panel, which existed on the area
    // only, is gone, and the mark, which BasePicture never held, has survived.
    EXPECT_TRUE(SamePixels(f.DrawingArea, f.Pictures().ScreenPicture));
    EXPECT_FALSE(f.Pictures().FlushRegion.Pending());
}

}  // namespace
}  // namespace orvandel
