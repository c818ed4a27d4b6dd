// Tests of the window's commands: reset, intersections, repaint and
// statistics.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "render/crossing_markers.h"
#include "render/figure.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

// Drives the window's commands through a fixture and checks the pictures, labels and flags they
// leave. Most tests first bring the window into a state where the command has something to change,
// then look at single pixels or compare whole images. This one checks the marker before the reset,
// so that its absence afterwards proves something.
TEST(Reset, WithIntersectionsCheckedUnchecksAndRedrawsTheTriangle) {
    WindowFixture f;
    f.StepTo(5);
    f.form->CheckBox1->setChecked(true);
    ASSERT_EQ(f.area().Pixel(kPentagonDotX, kPentagonDotY), clGray);
    ASSERT_TRUE(f.scene().CrossingsShown);

    // The box's change runs its handler, which draws the figure a second time.
    QSignalSpy changes(f.form->CheckBox1, &QCheckBox::toggled);
    f.form->SpeedButton1Click();
    // The spy was attached after the box was checked, so the one change is the reset's own
    // unchecking.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(f.n(), 3);
    EXPECT_EQ(f.form->Label1->text(), "3");
    EXPECT_EQ(f.form->Label3->text(), "120");
    EXPECT_FALSE(f.form->CheckBox1->isChecked());
    EXPECT_FALSE(f.scene().CrossingsShown);
    EXPECT_EQ(f.area().Image(), f.pictures().BasePicture.Image());
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST(Reset, WithIntersectionsUncheckedDrawsOnceAndRemovesCommittedLines) {
    WindowFixture f;
    f.scene().Pen.PenColorIndex = 2;
    f.CommitLine(30, 30, 120, 30, 3);
    QSignalSpy changes(f.form->CheckBox1, &QCheckBox::toggled);
    f.form->SpeedButton1Click();
    // toggled fires only on a change, and the box was unchecked already.
    EXPECT_EQ(changes.count(), 0);
    // The line ran from x = 30 to 120 at y = 30, so background at x = 60 shows it is gone.
    EXPECT_EQ(f.pictures().BasePicture.Pixel(60, 30), 0xE0E0E0u);
    // Reset keeps the chosen pen colour, which the next check sees on the new triangle.
    EXPECT_EQ(f.scene().Pen.PenColorIndex, 2);
    EXPECT_EQ(f.area().Pixel(500, 740), clRed);  // the triangle's bottom edge, in the pen colour
}

TEST(Intersections, CheckingShowsTheMarkersAndUncheckingRemovesThem) {
    WindowFixture f;
    f.StepTo(5);
    f.form->CheckBox1->setChecked(true);
    EXPECT_EQ(f.area().Pixel(kPentagonDotX, kPentagonDotY), clGray);
    EXPECT_EQ(f.pictures().ScreenPicture.Pixel(kPentagonDotX, kPentagonDotY), clGray);
    // Markers go on ScreenPicture and the area but not on BasePicture, which is why unchecking can
    // restore the figure.
    EXPECT_NE(f.pictures().BasePicture.Pixel(kPentagonDotX, kPentagonDotY), clGray);

    f.form->CheckBox1->setChecked(false);
    EXPECT_FALSE(f.scene().CrossingsShown);
    EXPECT_EQ(f.area().Image(), f.pictures().BasePicture.Image());
}

TEST(Repaint, BringsTheMarkersBackWhenIntersectionsIsChecked) {
    WindowFixture f;
    f.StepTo(5);
    f.form->CheckBox1->setChecked(true);
    RefreshAll(f.pictures());  // wipes the markers, as a passing lens would
    // Makes sure the marker is really gone, or the check after the repaint would pass without it.
    ASSERT_NE(f.area().Pixel(kPentagonDotX, kPentagonDotY), clGray);
    f.form->BitBtn3Click();
    EXPECT_EQ(f.area().Pixel(kPentagonDotX, kPentagonDotY), clGray);
    EXPECT_TRUE(f.scene().CrossingsShown);
}

TEST(Repaint, WithIntersectionsUncheckedRemovesLinesAndPanel) {
    WindowFixture f;
    f.CommitLine(30, 30, 120, 30, 1);
    f.form->BitBtn3Click();
    EXPECT_EQ(f.pictures().BasePicture.Pixel(60, 30), 0xE0E0E0u);
    EXPECT_FALSE(f.scene().CrossingsShown);
    EXPECT_EQ(f.area().Image(), f.pictures().BasePicture.Image());
}

TEST(Statistics, DoesNothingUntilCrossingsAreShownThenDrawsThePanel) {
    WindowFixture f;
    f.StepTo(6);
    const QImage before = Snapshot(f.area());
    f.form->BitBtn4Click();
    // No crossings have been shown yet, so the button must leave every pixel alone.
    EXPECT_EQ(f.area().Image(), before);

    f.form->CheckBox1->setChecked(true);
    f.form->BitBtn4Click();
    // This pixel is white under the panel and 0xE0E0E0 again after the repaint below.
    EXPECT_EQ(f.area().Pixel(795, 105), clWhite);
    EXPECT_EQ(f.area().Pixel(600, 450), clBlack);

    f.form->BitBtn3Click();  // "repaint to close statistics"
    EXPECT_EQ(f.area().Pixel(795, 105), 0xE0E0E0u);
}

TEST(Statistics, PressOnTheStepperMakesThePanelWaitForTheNextSearch) {
    WindowFixture f;
    f.StepTo(6);
    f.form->CheckBox1->setChecked(true);
    f.form->Stepper().Label1MouseDown(TMouseButton::mbMiddle);
    // The press clears the flag that the statistics button depends on, so the click below must
    // change nothing.
    EXPECT_FALSE(f.scene().CrossingsShown);
    const QImage before = Snapshot(f.area());
    f.form->BitBtn4Click();
    EXPECT_EQ(f.area().Image(), before);
}

TEST(DrawingArea, ShowsTheFigureAfterTheFirstPaint) {
    WindowFixture f;
    // Lets the pending paint event run before the area is examined.
    QCoreApplication::processEvents();
    EXPECT_EQ(f.area().Image(), f.pictures().BasePicture.Image());
    EXPECT_FALSE(f.pictures().FlushRegion.Pending());
}

}  // namespace
}  // namespace orvandel
