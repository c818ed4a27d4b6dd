// End-to-end tests of the line tool, undo and redo, and the magnifier under
// real pointer events.
#include <gtest/gtest.h>

#include "real_program_test.h"
#include "render/figure.h"
#include "render/magnifier_lens.h"

namespace orvandel {
namespace {

const QPoint kAreaOrigin(8, 8);
const QPoint kEdgeCountLabel(1080, 276);
const QPoint kRedPenCell(1024 + 75, 656 + 15);
const QPoint kMagnifierSwitch(1024 + 52, 512 + 52);

using RealTools = RealProgramTest;

// Vertex 1 of the triangle is at (500, 20) and vertex 2 at (916, 740); the
// pointer lands a few pixels off each, inside their hit squares, and the
// line snaps to the vertices. In red it shows over the black edge beneath.
TEST_F(RealTools, DraggingFromVertexOneToVertexTwoCommitsARedLine) {
    ASSERT_TRUE(program.Click(kRedPenCell));
    const QPoint from = kAreaOrigin + QPoint(503, 22);
    const QPoint to = kAreaOrigin + QPoint(913, 743);
    ASSERT_TRUE(program.MoveTo(from));
    ASSERT_TRUE(program.Xdotool({"mousedown", "1"}));
    ASSERT_TRUE(program.MoveTo(QPoint(700, 400)));
    ASSERT_TRUE(program.MoveTo(to));
    ASSERT_TRUE(program.Xdotool({"mouseup", "1"}));

    const QImage expected = ExpectedArea(3, Overlays::None, [](Scene& scene) {
        const TRect line = DrawSegment(scene.Pictures.BasePicture.Canvas(), clRed, 500, 20, 916, 740, 1);
        AddRestoreRect(scene.Pictures, line);
        RestoreScreen(scene.Pictures);
        FlushScreen(scene.Pictures);
    });
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, expected), 0);
}

// Two red lines drawn; Ctrl+Z takes the second back, leaving the screen as
// the first alone leaves it, and Ctrl+Y brings the second back.
TEST_F(RealTools, UndoAndRedoTakeTheLastLineBackAndDrawItAgain) {
    ASSERT_TRUE(program.Click(kRedPenCell));
    for (const auto& [from, to] : {std::pair{QPoint(503, 22), QPoint(913, 743)},
                                   std::pair{QPoint(200, 600), QPoint(800, 600)}}) {
        ASSERT_TRUE(program.MoveTo(kAreaOrigin + from));
        ASSERT_TRUE(program.Xdotool({"mousedown", "1"}));
        ASSERT_TRUE(program.MoveTo(kAreaOrigin + (from + to) / 2));
        ASSERT_TRUE(program.MoveTo(kAreaOrigin + to));
        ASSERT_TRUE(program.Xdotool({"mouseup", "1"}));
    }
    const auto lines = [](int count) {
        return ExpectedArea(3, Overlays::None, [count](Scene& scene) {
            TCanvas& base = scene.Pictures.BasePicture.Canvas();
            DrawSegment(base, clRed, 500, 20, 916, 740, 1);
            if (count == 2) DrawSegment(base, clRed, 200, 600, 800, 600, 1);
            RefreshAll(scene.Pictures);
        });
    };
    ASSERT_EQ(WaitUntilShown(program, kDrawingArea, lines(2)), 0);
    ASSERT_TRUE(program.Key("ctrl+z"));
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, lines(1)), 0);
    ASSERT_TRUE(program.Key("ctrl+y"));
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, lines(2)), 0);
}

// The X server holds the pointer for the drawing area from the press on, so
// moves and the release over other controls still belong to the line, which
// ends where the pointer was let go, beyond the area's edge, and is clipped.
TEST_F(RealTools, ALineDraggedOutOfTheAreaEndsWhereThePointerIsReleased) {
    const QPoint start(300, 300);
    const QPoint release(1132, 942);  // over the buttons beside the area
    ASSERT_TRUE(program.MoveTo(kAreaOrigin + start));
    ASSERT_TRUE(program.Xdotool({"mousedown", "1"}));
    ASSERT_TRUE(program.MoveTo(kAreaOrigin + QPoint(900, 900)));
    ASSERT_TRUE(program.MoveTo(kAreaOrigin + release));
    ASSERT_TRUE(program.Xdotool({"mouseup", "1"}));

    const QImage expected = ExpectedArea(3, Overlays::None, [&](Scene& scene) {
        const TRect line = DrawSegment(
            scene.Pictures.BasePicture.Canvas(), clBlack, static_cast<std::int16_t>(start.x()),
            static_cast<std::int16_t>(start.y()), static_cast<std::int16_t>(release.x()),
            static_cast<std::int16_t>(release.y()), 1);
        AddRestoreRect(scene.Pictures, line);
        RestoreScreen(scene.Pictures);
        FlushScreen(scene.Pictures);
    });
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, expected), 0);
}

// At n = 4 and x2 the lens at the centre shows the two diagonals as strokes
// across its disc inside the dark red ring.
TEST_F(RealTools, TheMagnifierShowsItsRingAndTheDiagonalsEnlarged) {
    ASSERT_TRUE(program.Click(kEdgeCountLabel));
    ASSERT_EQ(WaitUntilShown(program, kDrawingArea, ExpectedArea(4, Overlays::None)), 0);
    ASSERT_TRUE(program.Click(kMagnifierSwitch));

    const QImage expected = ExpectedArea(4, Overlays::None, [](Scene& scene) {
        LensView lens;
        lens.LensX = kCentre;
        lens.LensY = kCentre;
        DrawLens(scene, lens);
    });
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, expected), 0);
    const QImage shown = program.Grab(kDrawingArea);
    EXPECT_EQ(shown.pixel(500, 442) & 0xFFFFFF, 0x600000u);  // the ring, dark red
    EXPECT_EQ(shown.pixel(500, 480) & 0xFFFFFF, 0x000000u);  // the vertical stroke
    EXPECT_EQ(shown.pixel(520, 480) & 0xFFFFFF, 0xFFFFFFu);  // the disc beside it
}

}  // namespace
}  // namespace orvandel
