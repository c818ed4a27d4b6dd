// Tests of the regions in the window: their fill, its lasting through steps
// and repaints, and their legend.
#include <gtest/gtest.h>

#include <QTest>

#include "keyed_window.h"
#include "render/pictures.h"
#include "render/region_legend.h"
#include "render/vector_regions.h"

namespace orvandel {
namespace {

// The pentagon's regions: ten triangles, five at the tips and five along
// the sides, round the pentagon in the middle.
constexpr TColor kTriangle = 0x009FE6;
constexpr TColor kPentagon = 0x739E00;
const QPoint kTip(500, 60);
const QPoint kMiddle(450, 550);
// The marker of a crossing beside neither the panel nor the legend.
const QPoint kMarker(326, 557);

struct RegionsWindow : KeyedWindow {
    RegionsWindow() { StepTo(5); }
    TColor Base(QPoint p) { return base().Pixel(p.x(), p.y()); }
    TColor Shown(QPoint p) { return area().Pixel(p.x(), p.y()); }
};

TEST(Regions, RFillsTheRegionsUnderTheLinesTheMarkersAndThePanel) {
    RegionsWindow f;
    EXPECT_NE(f.form->CheckBox3->toolTip().indexOf("(R)"), -1);
    f.CommitLine(100, 500, 900, 500, 2);
    RefreshAll(f.pictures());
    f.form->CheckBox1->setChecked(true);
    f.form->BitBtn4->click();
    const QImage markers = Snapshot(f.area());
    ASSERT_EQ(f.Base(kTip), clWhite);

    f.Key(Qt::Key_R);
    EXPECT_TRUE(f.form->CheckBox3->isChecked());
    EXPECT_EQ(f.Base(kTip), kTriangle);
    EXPECT_EQ(f.Base(kMiddle), kPentagon);
    EXPECT_EQ(f.Shown(kMiddle), kPentagon);
    EXPECT_EQ(f.Base({300, 500}), clBlack) << "the line stays over the fill";
    EXPECT_EQ(f.Shown(kMarker), clGray) << "the markers stay";
    EXPECT_EQ(f.Shown({700, 200}), clWhite) << "the panel stays";
    // The legend beside it: the triangles' swatch and, the box framed.
    EXPECT_EQ(f.Shown({kRegionLegendBox.Left + 18, kRegionLegendBox.Top + 30 + 11}), kTriangle);
    EXPECT_EQ(f.Shown({kRegionLegendBox.Left, kRegionLegendBox.Top + 200}), clBlack);

    f.Key(Qt::Key_R);
    EXPECT_FALSE(f.form->CheckBox3->isChecked());
    EXPECT_EQ(f.Base(kTip), clWhite);
    EXPECT_EQ(f.area().Image(), markers) << "unchecked, the window shows what it showed before";
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST(Regions, TheFillStaysThroughStepsResetAndRepaint) {
    RegionsWindow f;
    f.form->CheckBox3->setChecked(true);
    f.Key(Qt::Key_Plus);
    EXPECT_EQ(f.Base({520, 150}), kTriangle) << "the hexagon's region under vertex 1";
    f.form->SpeedButton1->click();
    EXPECT_EQ(f.n(), 3);
    EXPECT_EQ(f.Base({500, 300}), kTriangle);
    f.form->BitBtn3->click();
    EXPECT_EQ(f.Base({500, 300}), kTriangle);
    EXPECT_TRUE(f.form->CheckBox3->isChecked());
}

TEST(Regions, TheLegendCountsTheRegionsBySidesAndTheSegments) {
    RegionsWindow f;
    f.form->CheckBox3->setChecked(true);
    const RegionLegend legend = MakeRegionLegend(f.scene().RegionMaps.For(5));
    std::vector<std::pair<std::string, int>> rows;
    for (const StatisticsRow& row : legend.Text.Rows) rows.emplace_back(row.Label, row.Value.value_or(-1));
    const std::vector<std::pair<std::string, int>> expected = {
        {"regions by sides", -1}, {"3", 10}, {"4", 0}, {"5", 1}, {"6", 0}, {"7", 0},
        {"8", 0}, {"9", 0}, {"10 or more", 0}, {"regions", 11}, {"segments", 20}};
    EXPECT_EQ(rows, expected);
    ASSERT_EQ(legend.Swatches.size(), kRegionLegend.size());
    EXPECT_EQ(legend.Swatches.front().second, kTriangle);
}

// A lens dragged far out at x2 lies beyond what x10 can draw: a change of
// the picture under it draws it again held within reach, with no error.
TEST(Regions, ALensFarOutIsDrawnAgainWithinReachOfANewZoom) {
    RegionsWindow f;
    f.Key(Qt::Key_M);
    f.form->PaintBox1MouseMove(500, 500);
    f.form->PaintBox1MouseDown();
    f.form->PaintBox1MouseMove(-20000, 20000);
    f.form->PaintBox1MouseUp();
    f.Key(Qt::Key_Z);
    f.Key(Qt::Key_Z);
    f.Key(Qt::Key_R);
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
    EXPECT_EQ(f.form->Lens().LensX, -2776);
    EXPECT_EQ(f.form->Lens().LensY, 3776);
}

}  // namespace
}  // namespace orvandel
