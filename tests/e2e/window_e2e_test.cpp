#include <gtest/gtest.h>

#include <QElapsedTimer>

#include "expected_area.h"
#include "program_under_x.h"

namespace orvandel {
namespace {

const QRect kDrawingArea(8, 8, 1001, 1001);
const QPoint kEdgeCountLabel(1080, 276);
const QPoint kIntersectionsBox(1034, 216);
const QPoint kStatisticsButton(1080, 172);

class RealWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.Problem().isEmpty()) << program.Problem().toStdString();
        ASSERT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(3, Overlays::None)), 0)
            << "the triangle never showed";
    }
    void TearDown() override { EXPECT_EQ(program.Stop(), 0) << "the program did not end cleanly"; }
    ProgramUnderX program;
};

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
