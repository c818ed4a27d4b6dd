// Tests of the statistics: the tally, the rows and the panel's pixels.
#include <gtest/gtest.h>

#include <map>

#include "render/crossing_markers.h"
#include "render/statistics_panel.h"
#include "same_pixels.h"

namespace orvandel {
namespace {

// Statistics are checked on two levels: as labelled numbers taken from StatisticsRows, and as
// pixels of the drawn panel. Rows without a value are left out of the map made here, so its size
// tells how many rows carry a number. The crossing counts come from the table that ShowCrossings
// fills, while the edge and diagonal counts need only the edge count. The panel goes straight onto
// the drawing area, so the pixel tests draw it last and look for it there.
std::map<std::string, std::int32_t> ValuesOf(const Scene& scene) {
    std::map<std::string, std::int32_t> values;
    for (const StatisticsRow& row : StatisticsRows(scene)) {
        if (row.Value) values[row.Label] = *row.Value;
    }
    return values;
}

struct PanelCase {
    int n;
    std::map<std::string, std::int32_t> expected;  // rows not named here must show 0
};

class StatisticsValues : public ::testing::TestWithParam<PanelCase> {};

TEST_P(StatisticsValues, CountTheWholeFigure) {
    HeadlessScene f(GetParam().n);
    // Fills the crossing table; without it the rows for the multiplicities would have nothing to
    // count.
    ShowCrossings(*f.State);
    const auto values = ValuesOf(*f.State);
    // Checked on its own, because a missing row would otherwise just not be compared. Two rows
    // sharing a label would also make the map too small.
    EXPECT_EQ(values.size(), 11u);
    for (const auto& [label, value] : values) {
        const auto expected = GetParam().expected.find(label);
        EXPECT_EQ(value, expected == GetParam().expected.end() ? 0 : expected->second) << label;
    }
}

// The numbers can be checked by hand. An n-gon has n(n-3)/2 diagonals, 54 for n = 12, and n/2 of
// them meet in the centre when n is even. Any four vertices give one crossing pair, 495 for n =
// 12; points with 2, 3, 4 and 6 diagonals hold 1, 3, 6 and 15 pairs, and 228 + 60 * 3 + 12 * 6 +
// 15 is 495.
INSTANTIATE_TEST_SUITE_P(
    Polygons, StatisticsValues,
    ::testing::Values(PanelCase{3, {{"edges/angles", 3}}},
                      PanelCase{4, {{"edges/angles", 4}, {"diagonals", 2}, {"center", 2}}},
                      PanelCase{5, {{"edges/angles", 5}, {"diagonals", 5}, {"2", 5}}},
                      PanelCase{6, {{"edges/angles", 6}, {"diagonals", 9}, {"2", 12}, {"center", 3}}},
                      PanelCase{7, {{"edges/angles", 7}, {"diagonals", 14}, {"2", 35}}},
                      PanelCase{12,
                                {{"edges/angles", 12},
                                 {"diagonals", 54},
                                 {"2", 228},
                                 {"3", 60},
                                 {"4", 12},
                                 {"center", 6}}}));

// The table is filled by hand for the default triangle. An entry stands for one point per edge, so
// the single entry of multiplicity 2 counts 3. The entries with 9 and 1 fall outside the known
// multiplicities and add a flat 9 each, which makes 18 in the last row.
TEST(StatisticsRows, UnknownMultiplicitiesCountNineEach) {
    Scene scene;
    scene.Crossings.CrossingCount = 3;
    scene.Crossings.Crossings(1).Count = 2;
    scene.Crossings.Crossings(2).Count = 9;
    scene.Crossings.Crossings(3).Count = 1;
    const auto values = ValuesOf(scene);
    EXPECT_EQ(values.at("2"), 3);
    EXPECT_EQ(values.at("  > 8"), 18);
}

TEST(StatisticsRows, SixtyGonHas1710DiagonalsAnd30ThroughTheCentre) {
    Scene scene;
    // No crossings are computed here: 60 * 57 / 2 = 1710 and 60 / 2 = 30 follow from the edge
    // count alone.
    SetEdgeCount(scene.Model, 60);
    const auto values = ValuesOf(scene);
    EXPECT_EQ(values.at("diagonals"), 1710);
    EXPECT_EQ(values.at("center"), 30);
}

TEST(StatisticsPanel, DoesNothingUntilTheCrossingsAreShown) {
    HeadlessScene f(12);
    // Brings the drawing area level with BasePicture first, so that any difference afterwards is
    // the panel's doing.
    RefreshAll(f.Pictures());
    DrawStatisticsPanel(*f.State);
    EXPECT_TRUE(SamePixels(f.DrawingArea, f.Pictures().BasePicture));
}

// The rightmost column of dark pixels within a row of text.
int RightmostInk(const TBitmap& picture, int top, int left, int right) {
    // Stays -1 when the row holds no ink, which fails the lower bounds the callers set.
    int rightmost = -1;
    for (int y = top; y < top + 22; ++y) {
        for (int x = left; x < right; ++x) {
            const TColor c = picture.Pixel(x, y);
            // The low byte of a TColor is its red part. Taking only values below half as ink
            // ignores the pale pixels of smoothed glyph edges.
            if ((c & 0xFF) < 0x80 && x > rightmost) rightmost = x;
        }
    }
    return rightmost;
}

TEST(StatisticsPanel, DrawsAFramedWhitePanelOnTheDrawingAreaOnly) {
    HeadlessScene f(12);
    RefreshAll(f.Pictures());
    ShowCrossings(*f.State);
    DrawStatisticsPanel(*f.State);
    const TBitmap& area = f.DrawingArea;
    EXPECT_EQ(area.Pixel(795, 105), clWhite);  // inside, where the figure shows its background
    EXPECT_EQ(area.Pixel(600, 450), clBlack);  // frame, left
    EXPECT_EQ(area.Pixel(700, 800), clBlack);  // frame, bottom
    EXPECT_EQ(area.Pixel(800, 450), clBlack);  // frame, right
    EXPECT_EQ(area.Pixel(700, 100), clBlack);  // frame, top
    // Values end at x = 790: "228" on the row of double points, "54" diagonals.
    for (int y : {160, 240, 270, 300, 480}) {
        // The scan stops short of column 799 so that the frame at 800 is not taken for text. The
        // tolerance of a few columns allows for the blank margin at the right of a digit.
        const int right = RightmostInk(area, y, 700, 799);
        EXPECT_GE(right, 785) << y;
        EXPECT_LE(right, 789) << y;
    }
    EXPECT_GE(RightmostInk(area, 100, 605, 700), 620);  // "statistics"
    EXPECT_EQ(f.Pictures().ScreenPicture.Pixel(795, 105), 0xE0E0E0u);
}

// The drawing area starts in one colour, so that whatever the panel puts
// outside its frame shows. Inside, a text that ran into the frame would
// blacken the white column next to it.
TEST(StatisticsPanel, KeepsEveryLineInsideItsFrame) {
    constexpr TColor kGround = 0x345678;
    // The two figures differ in the width of their numbers; 60 brings in values such as 1710.
    for (int n : {7, 60}) {
        SCOPED_TRACE(n);
        HeadlessScene f(n);
        ShowCrossings(*f.State);
        TCanvas& canvas = f.DrawingArea.Canvas();
        canvas.Brush.Color = kGround;
        // Wipes out figure and markers after ShowCrossings has filled the table, leaving the panel
        // as the only thing drawn.
        canvas.FillRect(kFullRect);
        DrawStatisticsPanel(*f.State);
        const TBitmap& area = f.DrawingArea;

        // The frame's thickness is measured rather than assumed. From each nominal line the outer
        // searches walk outwards to the last black pixel, and the inner ones walk inwards to the
        // first pixel that is not black.
        int outerLeft = 600;
        while (area.Pixel(outerLeft - 1, 450) == clBlack) --outerLeft;
        int outerRight = 800;
        while (area.Pixel(outerRight + 1, 450) == clBlack) ++outerRight;
        int innerLeft = 600;
        while (area.Pixel(innerLeft, 450) == clBlack) ++innerLeft;
        int innerRight = 800;
        while (area.Pixel(innerRight, 450) == clBlack) --innerRight;
        int outerTop = 100;
        while (area.Pixel(700, outerTop - 1) == clBlack) --outerTop;
        int outerBottom = 800;
        while (area.Pixel(700, outerBottom + 1) == clBlack) ++outerBottom;

        int spilled = 0;
        for (int y = 0; y < 1001; ++y)
            for (int x = 0; x < 1001; ++x) {
                const bool framed = outerLeft <= x && x <= outerRight && outerTop <= y && y <= outerBottom;
                // Any change of the ground colour outside the measured frame counts, whether it
                // comes from text, fill or border.
                spilled += !framed && area.Pixel(x, y) != kGround;
            }
        EXPECT_EQ(spilled, 0);
        for (int y = outerTop; y <= outerBottom; ++y) {
            // These are the columns directly inside the left and right frame lines; text that
            // reached the frame would have to darken one of them.
            if (area.Pixel(innerLeft, y) == clWhite && area.Pixel(innerRight, y) == clWhite) continue;
            // The top two and bottom two rows are excused, because there the horizontal frame
            // lines cross both columns.
            if (y <= outerTop + 1 || y >= outerBottom - 1) continue;  // the frame's corners
            ADD_FAILURE() << "text touches the frame on row " << y;
        }
    }
}

}  // namespace
}  // namespace orvandel
