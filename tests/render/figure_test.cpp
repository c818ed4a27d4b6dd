// Tests of the figure's pixels.
#include <gtest/gtest.h>

#include "render/figure.h"
#include "same_pixels.h"

namespace orvandel {
namespace {

// The figure is drawn into BasePicture and probed at single pixels whose colour follows from the
// geometry: a circle of radius 480 about (500, 500) in a bitmap of 1001 by 1001. HeadlessScene
// arrives with its figure already drawn, so a test that changes the pen or scribbles on the canvas
// must call DrawFigure or RedrawFigure before looking again. The later tests turn to the pieces:
// where a segment lands, which vertex numbers are accepted and which box a segment reports as
// touched.
constexpr TColor kBackground = 0xE0E0E0;

const TBitmap& Base(HeadlessScene& f) { return f.Pictures().BasePicture; }
TCanvas& BaseCanvas(HeadlessScene& f) { return f.Pictures().BasePicture.Canvas(); }

// The circle is the first thing met going down a column from the top.
TColor FirstColourBelowTheBackground(const TBitmap& picture, int x) {
    for (int y = 0; y < picture.Height(); ++y) {
        if (picture.Pixel(x, y) != 0xE0E0E0) return picture.Pixel(x, y);
    }
    // A column with nothing but background gives the background colour, so a missing circle fails
    // the comparison with black.
    return 0xE0E0E0;
}

TEST(DrawFigure, TriangleHasBackgroundDiscDotsAndCircle) {
    HeadlessScene f;
    EXPECT_EQ(Base(f).Pixel(0, 0), kBackground);
    EXPECT_EQ(Base(f).Pixel(1000, 1000), kBackground);
    EXPECT_EQ(Base(f).Pixel(500, 500), clBlack);     // centre dot
    // On row 300 the triangle's two upper edges lie at about x = 338 and x = 662, so the middle
    // column shows the bare disc.
    EXPECT_EQ(Base(f).Pixel(500, 300), clWhite);     // disc, off every chord
    EXPECT_EQ(Base(f).Pixel(500, 20), clBlack);      // circle through vertex 1
    // The circle's outermost columns are 500 - 480 = 20 and 500 + 480 = 980; the pairs 19/20 and
    // 980/981 pin both to the pixel.
    EXPECT_EQ(Base(f).Pixel(19, 500), kBackground);  // just outside the circle
    EXPECT_EQ(Base(f).Pixel(20, 500), clBlack);
    EXPECT_EQ(Base(f).Pixel(980, 500), clBlack);
    EXPECT_EQ(Base(f).Pixel(981, 500), kBackground);
    for (const auto& [x, y] : {std::pair{500, 20}, {916, 740}, {84, 740}}) {
        EXPECT_EQ(Base(f).Pixel(x, y + 1), clBlack) << x << "," << y;  // inside the vertex dot
    }
    EXPECT_FALSE(f.State->Busy);
}

TEST(DrawFigure, EveryChordIsDrawnInThePenColour) {
    HeadlessScene f(4);
    // The scene's figure was drawn before this assignment, so the new colour shows only after the
    // explicit DrawFigure.
    f.State->Pen.PenColorIndex = 2;
    DrawFigure(*f.State);
    // Both diagonals of the square pass through rows far from the centre dot.
    EXPECT_EQ(Base(f).Pixel(500, 300), clRed);
    EXPECT_EQ(Base(f).Pixel(300, 500), clRed);
    // An edge, from vertex 1 (500, 20) to vertex 2 (980, 500).
    EXPECT_EQ(Base(f).Pixel(740, 260), clRed);
    // Both red diagonals cross here, so a black pixel means the centre dot is drawn after the
    // chords.
    EXPECT_EQ(Base(f).Pixel(500, 500), clBlack);
    EXPECT_EQ(Base(f).Pixel(500, 21), clBlack);
    // In column 600 the circle is met near row 30 and the red edge only at row 120.
    EXPECT_EQ(FirstColourBelowTheBackground(Base(f), 600), clBlack);
}

TEST(DrawFigure, SixtyGonDrawsAllChordsAndDots) {
    HeadlessScene f(60);
    // Vertex 2 sits 6 degrees round from the top: 500 + 480 * sin(6°) is 550.17, stored as 550.
    // Vertex 60 mirrors it at x = 450.
    EXPECT_EQ(f.State->Model.Vertices(2).Px, 550);
    EXPECT_EQ(Base(f).Pixel(450, 24), clBlack);  // the dot of vertex 60
}

TEST(DrawFigure, CircleStaysBlackAfterALineInAnotherColour) {
    HeadlessScene f;
    f.State->Pen.PenColorIndex = 2;
    DrawSegment(BaseCanvas(f), clRed, 100, 100, 200, 150, 2);  // leaves a red pen on the canvas
    // With the index back at 0, only the pen left on the canvas is still red, so a red circle
    // could come from nowhere else.
    f.State->Pen.PenColorIndex = 0;
    DrawFigure(*f.State);
    // The 25 columns run from the circle's leftmost to its rightmost one.
    for (int x = 20; x <= 980; x += 40) {
        EXPECT_EQ(FirstColourBelowTheBackground(Base(f), x), clBlack) << x;
    }
}

TEST(DrawFigure, ErasesCommittedUserLines) {
    HeadlessScene f;
    DrawSegment(BaseCanvas(f), clBlack, 50, 50, 150, 50, 3);
    // Without this check the test would pass even if the line had never been drawn.
    ASSERT_EQ(Base(f).Pixel(100, 50), clBlack);
    DrawFigure(*f.State);
    EXPECT_EQ(Base(f).Pixel(100, 50), kBackground);
}

TEST(DrawFigure, PenColourOutsideThePaletteIsARangeError) {
    HeadlessScene f;
    f.State->Pen.PenColorIndex = 12;
    EXPECT_THROW(DrawFigure(*f.State), std::out_of_range);
}

TEST(RedrawFigure, ShowsTheFigureAloneAndTheMarkersAsGone) {
    HeadlessScene f(5);
    // BasePicture and ScreenPicture get different lines, so the comparisons below succeed only if
    // the figure is redrawn and then copied to both other surfaces.
    DrawSegment(BaseCanvas(f), clBlack, 50, 50, 150, 50, 3);
    DrawSegment(f.Pictures().ScreenPicture.Canvas(), clRed, 50, 80, 150, 80, 3);
    f.State->CrossingsShown = true;
    RedrawFigure(*f.State);
    EXPECT_FALSE(f.State->CrossingsShown);
    EXPECT_EQ(Base(f).Pixel(100, 50), kBackground);
    EXPECT_TRUE(SamePixels(f.Pictures().ScreenPicture, Base(f)));
    EXPECT_TRUE(SamePixels(f.DrawingArea, Base(f)));
    EXPECT_FALSE(f.Pictures().RestoreRegion.Pending());
    EXPECT_FALSE(f.Pictures().FlushRegion.Pending());
}

TEST(DrawSegment, DrawsIntoTheCanvasItIsGivenInTheColourItIsGiven) {
    HeadlessScene f;
    DrawSegment(f.Pictures().ScreenPicture.Canvas(), Palette[6], 100, 60, 200, 60, 1);
    EXPECT_EQ(f.Pictures().ScreenPicture.Pixel(150, 60), Palette[6]);
    EXPECT_EQ(Base(f).Pixel(150, 60), kBackground);
}

TEST(ChordSegment, VertexNumberOutsideTheTableIsARangeError) {
    HeadlessScene f;
    EXPECT_THROW(ChordSegment(f.State->Model, 0, 2), std::out_of_range);
    // The limit is that of the table, which has to hold 60 vertices, and not the triangle's own 3.
    EXPECT_THROW(ChordSegment(f.State->Model, 1, 61), std::out_of_range);
}

struct BoundsCase {
    std::int16_t x1, y1, x2, y2;
    TRect expected;
};

class LineBoundsCases : public ::testing::TestWithParam<BoundsCase> {};

// The right and bottom of a TRect are exclusive, so one pixel of margin means minimum - 1 and
// maximum + 2: x from 50 to 100 gives 49 and 102. The order of the end points must not matter. The
// extreme 16-bit coordinates give -32769 and 32769, which needs wider arithmetic than the inputs
// have.
TEST_P(LineBoundsCases, AddOnePixelOnEverySide) {
    const BoundsCase& c = GetParam();
    EXPECT_EQ(LineBounds(c.x1, c.y1, c.x2, c.y2), c.expected);
    HeadlessScene f;
    // The box is the same for all three widths, so one pixel of margin has to cover the thickest
    // pen.
    for (std::uint8_t width : {1, 2, 3}) {
        EXPECT_EQ(DrawSegment(BaseCanvas(f), clBlack, c.x1, c.y1, c.x2, c.y2, width), c.expected)
            << int{width};
    }
}

INSTANTIATE_TEST_SUITE_P(
    Segments, LineBoundsCases,
    ::testing::Values(BoundsCase{100, 200, 50, 220, {49, 199, 102, 222}},
                      BoundsCase{300, 300, 300, 300, {299, 299, 302, 302}},
                      BoundsCase{-32768, 32767, 32767, -32768, {-32769, -32769, 32769, 32769}}));

}  // namespace
}  // namespace orvandel
