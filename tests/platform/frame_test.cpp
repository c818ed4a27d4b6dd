/*
 * Compares framed rectangles with pictures of the surface, and checks how a pending box gathers
 * areas until it is taken.
 */
#include <gtest/gtest.h>

#include "pixels.h"
#include "platform/bitmap.h"
#include "platform/pending_box.h"

namespace orvandel {
namespace {

using test::Ink;
using test::Picture;

// Leaves the brush white; the frames are drawn with the pen, so they stand out.
void Whiten(TBitmap& bitmap) {
    bitmap.Canvas().Brush.Color = clWhite;
    bitmap.Canvas().FillRect(bitmap.Canvas().ClipRect());
}

// The first ring runs through (1, 1) and (7, 6), the second through (2, 2) and (6, 5). The pen
// ends at the corner where the last ring began.
TEST(Frame, RingsRunThroughBothCornersAndStepInwardOnePixelEach) {
    TBitmap bitmap(9, 8);
    Whiten(bitmap);
    bitmap.Canvas().Pen.Color = clRed;
    bitmap.Canvas().Frame(1, 1, 7, 6, 2);
    EXPECT_EQ(Picture(bitmap, {{clWhite, '.'}, {clRed, 'r'}}),
              (std::vector<std::string>{
                  ".........",
                  ".rrrrrrr.",
                  ".rrrrrrr.",
                  ".rr...rr.",
                  ".rr...rr.",
                  ".rrrrrrr.",
                  ".rrrrrrr.",
                  ".........",
              }));
    EXPECT_EQ(bitmap.Canvas().PenPos(), (TPoint{2, 2}));
}

// A brush of width 2 also covers the pixels right and below, so the path through 5 paints up to 6.
TEST(Frame, AWidePenCentresOnTheSamePath) {
    TBitmap bitmap(8, 8);
    Whiten(bitmap);
    bitmap.Canvas().Pen.Width = 2;
    bitmap.Canvas().Frame(2, 2, 5, 5);
    EXPECT_EQ(Picture(bitmap, {{clWhite, '.'}, {clBlack, 'k'}}),
              (std::vector<std::string>{
                  "........",
                  "........",
                  "..kkkkk.",
                  "..kkkkk.",
                  "..kk.kk.",
                  "..kkkkk.",
                  "..kkkkk.",
                  "........",
              }));
}

TEST(PendingBox, GrowsToCoverEveryAdditionAndTheSpaceBetween) {
    PendingBox box;
    EXPECT_FALSE(box.Pending());
    box.Add({10, 10, 20, 20});
    box.Add({100, 50, 110, 60});
    EXPECT_TRUE(box.Pending());
    EXPECT_EQ(box.Box(), (TRect{10, 10, 110, 60}));
    EXPECT_EQ(box.Take(), (TRect{10, 10, 110, 60}));
    EXPECT_FALSE(box.Pending());
}

// Joining with the taken box would give {0, 0, 900, 900} again.
TEST(PendingBox, AfterATakeTheNextAdditionReplacesTheStaleBox) {
    PendingBox box;
    box.Add({0, 0, 900, 900});
    box.Take();
    box.Add({5, 6, 7, 8});
    EXPECT_EQ(box.Box(), (TRect{5, 6, 7, 8}));
}

}  // namespace
}  // namespace orvandel
