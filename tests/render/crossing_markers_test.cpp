// Tests of the crossing markers: the dots of small polygons, their order and
// colours, against drawing them the plain way.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/crossing_rank.h"
#include "geometry/crossings.h"
#include "render/crossing_markers.h"
#include "same_pixels.h"

namespace orvandel {
namespace {

using Pixel = std::pair<int, int>;

// Shows the crossings of an n-gon whose screen has been refreshed, as the
// window does before the box is ticked.
struct ShownCrossings : HeadlessScene {
    explicit ShownCrossings(int n) : HeadlessScene(n) {
        RefreshAll(Pictures());
        ShowCrossings(*State);
    }
};

void ExpectDotsAt(ShownCrossings& f, const std::vector<Pixel>& centres, TColor colour) {
    for (const auto& [x, y] : centres) {
        // A dot is five pixels wide, so it reaches two pixels from its centre along each axis. The
        // corners of its box are not tested, because the round dot need not fill them.
        for (const auto& [dx, dy] : {Pixel{0, 0}, {-2, 0}, {2, 0}, {0, -2}, {0, 2}, {1, 1}}) {
            EXPECT_EQ(f.Pictures().ScreenPicture.Pixel(x + dx, y + dy), colour) << x << "," << y;
            EXPECT_EQ(f.DrawingArea.Pixel(x + dx, y + dy), colour) << x << "," << y;
        }
        EXPECT_NE(f.Pictures().BasePicture.Pixel(x, y), colour) << x << "," << y;
    }
}

TEST(ShowCrossings, PentagonHasFiveGreyDots) {
    ShownCrossings f(5);
    // Five vertices give one crossing for each choice of four, so five in all, each a turn of 72
    // degrees from the next.
    ExpectDotsAt(f, {{608, 352}, {674, 557}, {500, 683}, {326, 557}, {392, 352}}, clGray);
    EXPECT_TRUE(f.State->CrossingsShown);
    EXPECT_FALSE(f.State->Busy);
}

TEST(ShowCrossings, HexagonHasTwelveGreyDotsAndKeepsItsCentreDot) {
    ShownCrossings f(6);
    // Fifteen choices of four vertices give fifteen pairs of crossing diagonals. Three of those
    // pairs meet in the centre, which leaves twelve dots.
    ExpectDotsAt(f,
                 {{639, 260}, {777, 500}, {639, 740}, {361, 740}, {223, 500}, {361, 260},
                  {500, 260}, {708, 380}, {708, 620}, {500, 740}, {292, 620}, {292, 380}},
                 clGray);
    // Three diagonals cross here too, but the centre gets no marker and keeps the black dot of the
    // figure.
    EXPECT_EQ(f.DrawingArea.Pixel(500, 500), clBlack);
}

TEST(ShowCrossings, DodecagonDrawsItsQuadruplePointsLast) {
    ShownCrossings f(12);
    const CrossingTable& table = f.State->Crossings;
    // Each entry stands for twelve dots, one per turn, so 25 entries make the 300 crossings that a
    // dodecagon has besides its centre.
    ASSERT_EQ(table.CrossingCount, 25);
    EXPECT_EQ(table.Crossings(25).Count, 4);
    const Crossing& last = table.Crossings(25);
    const Pixel centre{static_cast<int>(PixelColumn(last.X)), static_cast<int>(PixelRow(last.Y))};
    // Being last in the table, this dot is painted over any neighbour that it overlaps.
    ExpectDotsAt(f, {centre}, 0x00B000);
}

TEST(ShowCrossings, PolygonsWithoutDiagonalCrossingsDrawNothingButCountAsShown) {
    // A triangle has no diagonals, and the two of a square meet only in the centre, which the
    // table leaves out.
    for (int n : {3, 4}) {
        ShownCrossings f(n);
        EXPECT_EQ(f.State->Crossings.CrossingCount, 0);
        EXPECT_TRUE(SamePixels(f.DrawingArea, f.Pictures().BasePicture));
        EXPECT_TRUE(f.State->CrossingsShown);
    }
}

TEST(ShowCrossings, NeverReachesTheBasePicture) {
    HeadlessScene f(9);
    // A real copy is needed: BasePicture compared with itself afterwards would always match.
    TBitmap before(kAreaSize, kAreaSize);
    before.Canvas().CopyRect(kFullRect, f.Pictures().BasePicture.Canvas(), kFullRect);
    ShowCrossings(*f.State);
    EXPECT_TRUE(SamePixels(before, f.Pictures().BasePicture));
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

namespace orvandel {
namespace {

// The markers drawn the plain way: every dot of every entry in table order,
// its position turned in 80-bit arithmetic, drawn on ScreenPicture and its
// box copied to the drawing area at once.
void DrawMarkersDotByDot(Scene& scene) {
    TCanvas& screen = scene.Pictures.ScreenPicture.Canvas();
    for (int i = 1; i <= scene.Crossings.CrossingCount; ++i) {
        const Crossing& entry = scene.Crossings.Crossings(i);
        // Pen and brush get the same colour, so outline and inside form one dot. The pen's width
        // is left as the caller set it.
        screen.Pen.Color = screen.Brush.Color = MultiplicityColor(entry.Count);
        screen.Brush.Style = TBrushStyle::bsSolid;
        for (int d = 0; d < scene.Model.EdgeCount; ++d) {
            // Each narrowing to float is part of the reference: the angle, its sine and cosine,
            // and the turned position are rounded in turn. Rounding elsewhere could move a dot
            // that lies near a pixel boundary by a whole pixel.
            const auto phi = static_cast<float>(d * static_cast<long double>(scene.Model.AngleStep));
            const auto s = static_cast<float>(std::sin(static_cast<long double>(phi)));
            const auto c = static_cast<float>(std::cos(static_cast<long double>(phi)));
            const long double x = entry.X;
            const long double y = entry.Y;
            const auto rx = static_cast<float>(x * c + y * s);
            const auto ry = static_cast<float>(y * c - x * s);
            const int px = static_cast<int>(PixelColumn(rx));
            const int py = static_cast<int>(PixelRow(ry));
            // Right and bottom are exclusive, so the box covers px - 2 to px + 2, five pixels each
            // way.
            const TRect box{px - 2, py - 2, px + 3, py + 3};
            screen.Ellipse(box);
            scene.Pictures.DrawingArea->CopyRect(box, screen, box);
        }
    }
}

struct MarkerCase {
    int n;
    int penWidth;  // what the canvas of ScreenPicture was left with
};

class MarkersAsDrawnDotByDot : public ::testing::TestWithParam<MarkerCase> {};

// Overlays that only one of ScreenPicture and the drawing area holds (a
// panel on the area, a lens-like disc on ScreenPicture) show whether only
// the dots' boxes travel from one to the other.
TEST_P(MarkersAsDrawnDotByDot, GiveTheSamePixelsOnBothSurfaces) {
    HeadlessScene batched(GetParam().n);
    HeadlessScene plain(GetParam().n);
    for (HeadlessScene* f : {&batched, &plain}) {
        RefreshAll(f->Pictures());
        f->DrawingArea.Canvas().Brush.Color = clWhite;
        // Copying more than the dots' boxes from ScreenPicture would wipe out parts of this panel.
        f->DrawingArea.Canvas().FillRect({600, 100, 800, 800});
        TCanvas& screen = f->Pictures().ScreenPicture.Canvas();
        screen.Brush.Color = 0x000060;
        screen.Ellipse(400, 400, 520, 520);
        screen.Pen.Width = GetParam().penWidth;
    }
    ShowCrossings(*batched.State);
    // The table must be found before it is ranked, and ranked before it is drawn: where dots
    // overlap, the later entry wins, so both scenes need the same order.
    FindCrossings(plain.State->Crossings, plain.State->Model);
    RankCrossings(plain.State->Crossings);
    DrawMarkersDotByDot(*plain.State);
    EXPECT_EQ(batched.Pictures().ScreenPicture.Image(), plain.Pictures().ScreenPicture.Image());
    EXPECT_EQ(batched.DrawingArea.Image(), plain.DrawingArea.Image());
}

INSTANTIATE_TEST_SUITE_P(Polygons, MarkersAsDrawnDotByDot,
                         ::testing::Values(MarkerCase{12, 1}, MarkerCase{13, 1}, MarkerCase{30, 1},
                                           MarkerCase{60, 1}, MarkerCase{24, 3}, MarkerCase{17, 2}));

}  // namespace
}  // namespace orvandel
