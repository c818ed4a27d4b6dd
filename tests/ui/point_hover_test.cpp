// Tests of the point under the pointer: what a marker or region says and its
// highlight.
#include <gtest/gtest.h>

#include <QTest>

#include "render/point_lookup.h"
#include "render/region_map.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

// The pentagon with its crossings marked: the first point, the crossing of
// the diagonals 1-3 and 2-5, lies 36 degrees clockwise from the top, on
// the inner pentagon of radius 480 cos 72 / cos 36, and its dot is at
// (608, 352); its copy two turns on is at (500, 683).
struct MarkedPentagon : WindowFixture {
    MarkedPentagon() {
        StepTo(5);
        form->CheckBox1->setChecked(true);
    }
    void MoveTo(int x, int y) {
        at = {x, y};
        QTest::mouseMove(form->PaintBox1, at);
    }
    void Press() { QTest::mousePress(form->PaintBox1, Qt::LeftButton, {}, at); }
    void Release() { QTest::mouseRelease(form->PaintBox1, Qt::LeftButton, {}, at); }
    QPoint at;
    QString Text() { return form->Hover().Text(); }
};

// On chord 1-3, from (500, 20) to (782, 888), between the two crossings on it.
constexpr int kChordX = 573;
constexpr int kChordY = 244;

TEST(PointHover, AMarkerSaysWhichDiagonalsCrossWhereAndHighlightsThem) {
    MarkedPentagon f;
    const QImage before = Snapshot(f.area());
    ASSERT_EQ(f.area().Pixel(kChordX, kChordY), clBlack);
    f.MoveTo(608, 352);
    EXPECT_EQ(f.Text(), "2 diagonals cross here: 1–3, 2–5\n183.34 pixels from the centre, at 36° from the top");
    EXPECT_EQ(f.form->PaintBox1->toolTip(), f.Text());
    EXPECT_NE(f.form->PaintBox1->accessibleDescription().indexOf("1–3, 2–5"), -1);
    // Three pixels wide, in red, on the screen and on ScreenPicture alike,
    // with the point's own grey marker over them.
    for (int dx = -1; dx <= 1; ++dx) EXPECT_EQ(f.area().Pixel(kChordX + dx, kChordY), clRed) << dx;
    EXPECT_EQ(f.pictures().ScreenPicture.Pixel(kChordX, kChordY), clRed);
    EXPECT_EQ(f.area().Pixel(608, 352), clGray);
    EXPECT_EQ(f.pictures().BasePicture.Pixel(kChordX, kChordY), clBlack);

    f.MoveTo(609, 353);  // the same marker: nothing changes
    EXPECT_EQ(f.area().Pixel(kChordX, kChordY), clRed);
    f.MoveTo(300, 150);
    EXPECT_TRUE(f.Text().isEmpty());
    EXPECT_TRUE(f.form->PaintBox1->toolTip().isEmpty());
    EXPECT_EQ(f.area().Image(), before) << "the highlight left something behind";
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST(PointHover, ATurnedCopyNamesTheTurnedDiagonals) {
    MarkedPentagon f;
    f.MoveTo(500, 683);
    EXPECT_EQ(f.Text(), "2 diagonals cross here: 2–4, 3–5\n183.34 pixels from the centre, at 180° from the top");
}

// With the regions filled, the pointer over the pentagon's middle rests on
// its one five-sided region; over the tip at vertex 1, on a triangle, one
// of ten.
TEST(PointHover, ARegionSaysItsSidesAndHowManyRegionsHaveAsMany) {
    MarkedPentagon f;
    f.form->CheckBox3->setChecked(true);
    f.MoveTo(500, 500);
    EXPECT_EQ(f.Text(), "a region of 5 sides\nregions with as many sides: 1");
    f.MoveTo(500, 60);
    EXPECT_EQ(f.Text(), "a region of 3 sides\nregions with as many sides: 10");
    f.MoveTo(10, 10);
    EXPECT_TRUE(f.Text().isEmpty());
}

// The statistics panel and the legend hide the markers and regions under
// them: the pointer there rests on the panel, which stays as it is.
TEST(PointHover, NothingUnderThePanelsIsDescribed) {
    WindowFixture f;
    f.StepTo(30);
    f.form->CheckBox1->setChecked(true);
    f.form->CheckBox3->setChecked(true);
    f.form->BitBtn4->click();
    const AreaOverlays shown = f.pictures().OnArea;
    ASSERT_TRUE(shown.Statistics && shown.Legend);
    const QImage before = Snapshot(f.area());
    for (const TRect& panel : {*shown.Statistics, *shown.Legend}) {
        int markers = 0;
        for (int y = panel.Top; y < panel.Bottom; y += 3) {
            for (int x = panel.Left; x < panel.Right; x += 3) {
                if (!MarkerAt(f.scene(), x, y)) continue;
                ++markers;
                QTest::mouseMove(f.form->PaintBox1, {x, y});
                EXPECT_TRUE(f.form->Hover().Text().isEmpty()) << x << ", " << y;
            }
        }
        ASSERT_GT(markers, 0) << "no marker lies under the panel to be hidden";
        QTest::mouseMove(f.form->PaintBox1, {panel.Left + 1, panel.Top + 1});
        EXPECT_TRUE(f.form->Hover().Text().isEmpty()) << "a region under the panel";
    }
    EXPECT_EQ(f.area().Image(), before);
    EXPECT_TRUE(f.pictures().OnArea.Statistics && f.pictures().OnArea.Legend);
    EXPECT_TRUE(f.errors.isEmpty());
}

// A marker says nothing while a line is dragged or the magnifier is on,
// and a command takes its highlight away before it draws.
TEST(PointHover, NothingIsDescribedWhileTheMouseHoldsALineOrTheLensIsOn) {
    MarkedPentagon f;
    const QImage before = Snapshot(f.area());
    f.MoveTo(608, 352);
    f.Press();
    EXPECT_TRUE(f.Text().isEmpty());
    EXPECT_EQ(f.area().Image(), before);
    f.MoveTo(610, 352);
    EXPECT_TRUE(f.Text().isEmpty());
    f.Release();
    f.MoveTo(607, 352);
    ASSERT_FALSE(f.Text().isEmpty());
    QTest::mouseClick(f.form->magnBox, Qt::LeftButton);
    EXPECT_TRUE(f.Text().isEmpty());
    f.MoveTo(609, 352);
    EXPECT_TRUE(f.Text().isEmpty());
    EXPECT_TRUE(f.errors.isEmpty());
}

}  // namespace
}  // namespace orvandel
