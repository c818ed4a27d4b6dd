// End-to-end tests of the stepper's cadence under a real held button, and of
// the markers and the panel.
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "real_program_test.h"

namespace orvandel {
namespace {

const QPoint kEdgeCountLabel(1080, 276);
const QPoint kIntersectionsBox(1034, 216);
const QPoint kStatisticsButton(1080, 172);

using RealWindow = RealProgramTest;

// The cadence steps at the press and then 350, 650, 900 and 1100 ms after
// it; a hold of 775 ms lies 125 ms from either neighbour, so it gives three
// steps however the events are delayed in between.
TEST_F(RealWindow, HoldingTheLeftButtonOnTheEdgeCountStepsByTheCadence) {
    ASSERT_TRUE(program.MoveTo(kEdgeCountLabel));
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(program.Xdotool({"mousedown", "1", "sleep", "0.775", "mouseup", "1"}));
    const qint64 held = clock.elapsed();
    EXPECT_LT(held, 900) << "xdotool itself took too long for the check to mean anything";
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(6, Overlays::None)), 0)
        << "expected n = 6 after holding for " << held << " ms";
}

TEST_F(RealWindow, IntersectionsShowTheMarkersAndStatisticsThePanel) {
    ASSERT_TRUE(program.Click(kEdgeCountLabel));
    ASSERT_TRUE(program.Click(kEdgeCountLabel));
    ASSERT_TRUE(program.Click(kEdgeCountLabel, 3));  // the right button counts down
    ASSERT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(4, Overlays::None)), 0);
    ASSERT_TRUE(program.Click(kEdgeCountLabel));
    ASSERT_TRUE(program.Click(kEdgeCountLabel));
    ASSERT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(6, Overlays::None)), 0);

    ASSERT_TRUE(program.Click(kIntersectionsBox));
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(6, Overlays::Crossings)), 0);

    ASSERT_TRUE(program.Click(kStatisticsButton));
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea,
                             ExpectedArea(6, Overlays::CrossingsAndStatistics)),
              0);
}

}  // namespace
}  // namespace orvandel
