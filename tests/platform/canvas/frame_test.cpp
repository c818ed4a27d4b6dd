// Tests of the canvas's frames, the vertex marks' double squares.
#include <gtest/gtest.h>

#include "pixels.h"
#include "platform/canvas/bitmap.h"

namespace orvandel {
namespace {

using test::Ink;
using test::Picture;

// A new bitmap is black like the default pen, so frames would not show without this. It leaves the
// brush white and the pen as it was.
void Whiten(TBitmap& bitmap) {
    bitmap.Canvas().Brush.Color = clWhite;
    bitmap.Canvas().FillRect(bitmap.Canvas().ClipRect());
}

// Both corners given to Frame are painted, unlike the exclusive edges of a TRect. The first ring
// runs through (1, 1) and (7, 6), the second through (2, 2) and (6, 5).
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
    // The pen rests where the innermost ring began.
    EXPECT_EQ(bitmap.Canvas().PenPos(), (TPoint{2, 2}));
}

// A pen of width 2 also covers the pixels to the right and below, so the path from 2 to 5 paints 2
// to 6 and leaves only (4, 4) open.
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

}  // namespace
}  // namespace orvandel
