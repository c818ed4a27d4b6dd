// A press that a modal dialog interrupts: the button goes down on the
// window, Space on the focused "file" button opens the save dialog, and the
// button comes up while the dialog has the mouse, so the window never sees
// the release.
#include <gtest/gtest.h>

#include <QThread>

#include "real_program_test.h"

namespace orvandel {
namespace {

const QPoint kFileButton(1080, 44);
const QPoint kEdgeCountLabel(1080, 276);
const QRect kEdgeCountInside(1026, 266, 4, 4);  // the label's background, clear of the caption
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kOrange = 0xFFC000;
const QString kDialog = "Save As";
// The top of the drawing area, above the dialog, which opens over the
// middle of the window; the edges at vertex 1 change there with n.
const QRect kAboveTheDialog(8, 8, 1001, 250);
// Longer than three steps of the stepper at its quickest.
constexpr int kSeveralSteps = 700;

class RealLostPress : public RealProgramTest {
protected:
    // A click on "file" gives it the keyboard focus.
    void SetUp() override {
        RealProgramTest::SetUp();
        ASSERT_TRUE(program.Click(kFileButton));
        ASSERT_TRUE(program.WaitForWindow(kDialog));
        CloseTheDialog();
    }

    // Presses at the point, drags on to the others, opens the dialog from
    // the keyboard and releases the button while the dialog is up.
    void PressThroughTheDialog(QPoint at, const QList<QPoint>& dragThrough = {}) {
        ASSERT_TRUE(program.MoveTo(at));
        ASSERT_TRUE(program.Xdotool({"mousedown", "1"}));
        for (const QPoint& point : dragThrough) ASSERT_TRUE(program.MoveTo(point));
        ASSERT_TRUE(program.Xdotool({"key", "space"}));
        ASSERT_TRUE(program.WaitForWindow(kDialog));
        ASSERT_TRUE(program.Xdotool({"mouseup", "1"}));
    }

    // The dialog takes the keyboard a moment after it shows, so Escape is
    // pressed until it has closed the dialog.
    void CloseTheDialog() {
        for (int attempt = 0; attempt < 10; ++attempt) {
            ASSERT_TRUE(program.Xdotool({"key", "Escape"}));
            if (program.WaitForWindow(kDialog, false, 1000)) return;
        }
        FAIL() << "the dialog did not close";
    }

    QRgb EdgeCountColour() const { return program.Grab(kEdgeCountInside).pixel(0, 0) & 0xFFFFFF; }
};

int ShownEdgeCount(const ProgramUnderX& program, const QRect& area) {
    const QImage shown = program.Grab(area);
    for (int n = 4; n <= 60; ++n) {
        if (shown == ExpectedArea(n, Overlays::None).convertToFormat(shown.format())) return n;
    }
    return 0;
}

TEST_F(RealLostPress, StopsTheStepperAndGivesTheLabelItsColourBack) {
    PressThroughTheDialog(kEdgeCountLabel);
    const QImage behind = program.Grab(kAboveTheDialog);
    QThread::msleep(kSeveralSteps);
    EXPECT_TRUE(program.Grab(kAboveTheDialog) == behind) << "n went on stepping behind the dialog";

    CloseTheDialog();
    QThread::msleep(200);
    const int n = ShownEdgeCount(program, kDrawingArea);
    EXPECT_GE(n, 4) << "the drawing area shows no figure for n = 4 to 60";
    QThread::msleep(kSeveralSteps);
    EXPECT_EQ(ShownEdgeCount(program, kDrawingArea), n) << "n went on stepping after the dialog";

    EXPECT_EQ(EdgeCountColour(), kOrange) << "the pointer is over the label";
    ASSERT_TRUE(program.MoveTo({500, 500}));
    QThread::msleep(200);
    EXPECT_EQ(EdgeCountColour(), kYellow) << "the pointer has left the label";
}

// The band ran from (300, 300) to (400, 350) when the dialog opened; no line
// may be committed, and moves with no button held draw no band.
TEST_F(RealLostPress, DropsTheLineDragWithoutCommittingIt) {
    PressThroughTheDialog(QPoint(8 + 300, 8 + 300), {QPoint(8 + 350, 8 + 320), QPoint(8 + 400, 8 + 350)});
    CloseTheDialog();
    ASSERT_TRUE(program.MoveTo(QPoint(8 + 200, 8 + 600)));
    ASSERT_TRUE(program.MoveTo(QPoint(8 + 250, 8 + 650)));
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(3, Overlays::None)), 0);
}

}  // namespace
}  // namespace orvandel
