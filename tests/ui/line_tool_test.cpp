// Tests of the line tool in the real window: vertex marks, snapping, the
// rubber band and what is committed.
#include <gtest/gtest.h>

#include <vector>

#include <QApplication>
#include <QLine>
#include <QTemporaryDir>
#include <QTest>

#include "answering_dialog.h"
#include "picture_differences.h"
#include "render/figure.h"
#include "render/headless_scene.h"
#include "render/vertex_marks.h"
#include "window_fixture.h"

namespace orvandel {
namespace {

// Lime appears nowhere in the figure, so any lime pixel is the user's line.
constexpr TColor kLime = 0x00FF00;
// Palette index that PenColor has to turn into kLime, as the pixel checks compare with that colour
// while the pen is set through this index.
constexpr std::uint8_t kLimeIndex = 3;

// Drives the line tool by calling the form's handlers directly instead of sending Qt events. Press
// and Release take no coordinates and act where the last MoveTo left the pointer, so a test moves
// before it presses.
struct Area : WindowFixture {
    Area() { scene().Pen.PenColorIndex = kLimeIndex; }

    void MoveTo(int x, int y) { form->PaintBox1MouseMove(x, y); }
    void MoveTo(TPoint p) { MoveTo(p.X, p.Y); }
    void Press() { form->PaintBox1MouseDown(); }
    void Release() { form->PaintBox1MouseUp(); }
    // The move to from comes before the press because it decides whether the start snaps to a
    // vertex. A single move then sets the end, so the band is drawn once before the release
    // commits it.
    void DragLine(TPoint from, TPoint to) {
        MoveTo(from);
        Press();
        MoveTo(to);
        Release();
    }

    // Numbers start at 1, as 0 stands for "no vertex" in HoverVertex and EndVertex. The type needs
    // its namespace here because this method's own name hides it.
    TPoint Vertex(int v) {
        const orvandel::Vertex& p = scene().Model.Vertices(v);
        return {p.Px, p.Py};
    }
    TRect Box(int v) { return VertexBox(scene().Model, v); }
    const TBitmap& base() { return pictures().BasePicture; }
    const TBitmap& screen() { return pictures().ScreenPicture; }
    const LineToolState& line() { return form->Line(); }
    TPoint LineStart() { return {line().LineStartX, line().LineStartY}; }
    TPoint LineEnd() { return {line().LineEndX, line().LineEndY}; }

    // Paints one pixel straight onto the drawing area: only a flush of a
    // region holding it brings the picture's pixel back.
    void Tripwire(int x, int y) {
        // This bypasses BasePicture and ScreenPicture, so the picture still holds the old pixel
        // and a flush over the spot wipes the fuchsia. FillRect leaves out the right and bottom
        // edges, hence x + 1 and y + 1 for one pixel.
        TCanvas& canvas = form->PaintBox1->Canvas();
        canvas.Brush.Color = clFuchsia;
        canvas.FillRect({x, y, x + 1, y + 1});
    }
    bool TripwireStands(int x, int y) { return area().Pixel(x, y) == clFuchsia; }
};

// Pixels of the double square's two outer rings that are not red.
int RingDefects(const TBitmap& picture, const TRect& box) {
    // Returns how many ring pixels are wrong, so 0 means a complete mark. The inside of the box is
    // left out because a line ending on the vertex paints there.
    int count = 0;
    for (int y = box.Top; y < box.Bottom; ++y) {
        for (int x = box.Left; x < box.Right; ++x) {
            // Right and Bottom lie just outside the box, so Right - 2 is the first of its last two
            // columns. With Left 0 and Right 10 the ring takes columns 0, 1, 8 and 9.
            const bool ring = x < box.Left + 2 || x >= box.Right - 2 || y < box.Top + 2 ||
                              y >= box.Bottom - 2;
            count += ring && picture.Pixel(x, y) != clRed;
        }
    }
    return count;
}

// Whether the colour is within one pixel of (x, y): the test need not know
// how the rasteriser rounds.
bool PaintedNear(const TBitmap& picture, int x, int y, TColor colour = kLime) {
    // Scans the 3 by 3 block around the point. Callers keep one pixel away from the picture's
    // border: (999, 263) already reads column 1000, the last one.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (picture.Pixel(x + dx, y + dy) == colour) return true;
        }
    }
    return false;
}

// Looks at both the picture and the drawing area, so a mark drawn but not flushed fails in the
// second check alone.
void ExpectMarked(Area& f, int v) {
    EXPECT_EQ(RingDefects(f.screen(), f.Box(v)), 0) << "ScreenPicture, vertex " << v;
    EXPECT_EQ(RingDefects(f.area(), f.Box(v)), 0) << "drawing area, vertex " << v;
}

// Compares with BasePicture instead of looking for red, so a half-restored box fails, and so does
// a crossing marker left inside it.
void ExpectUnmarked(Area& f, int v) {
    EXPECT_EQ(DifferingPixels(f.screen(), f.base(), f.Box(v)), 0) << "ScreenPicture, vertex " << v;
    EXPECT_EQ(DifferingPixels(f.area(), f.base(), f.Box(v)), 0) << "drawing area, vertex " << v;
}

struct Offset {
    int dx, dy;
    bool marks;
};

// The offsets tell a square from a circle: (4, 4) is about 5.7 px away and marks, while (5, 0) is
// nearer and doesn't.
const Offset kHitSquare[] = {
    {0, 0, true},   {4, 4, true},   {-4, -4, true}, {4, -4, true},  {-4, 4, true},
    {5, 0, false},  {-5, 0, false}, {0, 5, false},  {0, -5, false}, {5, 4, false},
    {-4, -5, false}, {5, 5, false},
};

TEST(LineToolHover, MarksAVertexWithinFourPixelsInBothDirections) {
    Area f;
    const TPoint v = f.Vertex(2);
    for (const Offset& o : kHitSquare) {
        SCOPED_TRACE(testing::Message() << "offset " << o.dx << ", " << o.dy);
        // Leaving the vertex first makes the next move decide afresh; otherwise a mark from the
        // previous offset could pass for a new one.
        f.MoveTo(300, 600);
        ExpectUnmarked(f, 2);
        f.MoveTo(v.X + o.dx, v.Y + o.dy);
        EXPECT_EQ(f.line().HoverVertex, o.marks ? 2 : 0);
        if (o.marks) {
            ExpectMarked(f, 2);
            // The ring check skips the middle of the box, so this compares the whole of it between
            // picture and drawing area.
            EXPECT_EQ(DifferingPixels(f.area(), f.screen(), f.Box(2)), 0);
        } else {
            ExpectUnmarked(f, 2);
        }
    }
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST(LineToolHover, MovingWithinOneSquareRedrawsNothing) {
    Area f;
    const TPoint v = f.Vertex(1);
    f.MoveTo(v);
    // Set after the mark is drawn, in the middle of its box, so a later flush of that box would
    // wipe it. The two moves then go to opposite corners of the square that still hits the vertex.
    f.Tripwire(v.X, v.Y);
    f.MoveTo(v.X + 4, v.Y - 4);
    f.MoveTo(v.X - 4, v.Y + 4);
    EXPECT_TRUE(f.TripwireStands(v.X, v.Y));
    EXPECT_EQ(f.line().HoverVertex, 1);
}

TEST(LineToolHover, MovingOntoAnotherVertexClearsTheFirstMark) {
    Area f;
    f.MoveTo(f.Vertex(1));
    ExpectMarked(f, 1);
    // The pointer jumps from one vertex to the next with no stop between them, so a single move
    // has to clear the old box and draw the new mark.
    f.MoveTo(f.Vertex(2).X - 3, f.Vertex(2).Y + 3);
    ExpectUnmarked(f, 1);
    ExpectMarked(f, 2);
    EXPECT_EQ(f.line().HoverVertex, 2);
}

TEST(LineToolSnap, PressOnAMarkedVertexStartsExactlyOnIt) {
    Area f;
    const TPoint v = f.Vertex(1);  // (500, 20)
    // The pointer is at (503, 22), yet the line has to start at (500, 20). The vertical drag to x
    // = 500 then puts lime on the vertex pixel itself, so the check needs no rounding tolerance.
    f.MoveTo(v.X + 3, v.Y + 2);
    f.Press();
    f.MoveTo(500, 300);
    EXPECT_EQ(f.LineStart(), v);
    EXPECT_EQ(f.screen().Pixel(v.X, v.Y), kLime);
    EXPECT_EQ(f.area().Pixel(f.Box(1).Left, f.Box(1).Top), clRed);  // the start stays marked

    f.Release();
    EXPECT_EQ(f.base().Pixel(v.X, v.Y), kLime);
    // Reads the pixel before the end at y = 300, so the result doesn't depend on whether the last
    // pixel of a line is painted.
    EXPECT_EQ(f.base().Pixel(500, 299), kLime);
    ExpectUnmarked(f, 1);
    EXPECT_EQ(f.area().Image(), f.base().Image());
    // The release took the mark away; the next move near the vertex has to bring it back.
    f.MoveTo(v.X, v.Y + 1);
    ExpectMarked(f, 1);
}

// Stepping n redraws the figure while the pointer rests: the vertex marked
// before has moved (vertex 2 of the square lies at (980, 500), of the
// triangle at (916, 740)), so a press without a move starts at the pointer.
TEST(LineToolSnap, APressAfterANewEdgeCountStartsAtThePointerNotAtAStaleVertex) {
    Area f;
    f.StepTo(4);
    const TPoint square = f.Vertex(2);
    f.MoveTo(square);
    ASSERT_EQ(f.line().HoverVertex, 2);
    // The right button steps n down, from 4 to 3. The stepper is called directly, so the drawing
    // area gets no move and the pointer stays at (980, 500), where no vertex lies any more.
    f.form->Stepper().Label1MouseDown(TMouseButton::mbRight);
    f.form->Stepper().Label1MouseUp();
    ASSERT_EQ(f.n(), 3);
    f.Press();
    f.MoveTo(700, 300);
    EXPECT_EQ(f.LineStart(), square);
    EXPECT_EQ(f.line().HoverVertex, 0);
}

TEST(LineToolSnap, DragOntoAVertexEndsExactlyOnItAndMarksItUntilTheBandMovesOn) {
    Area f;
    const TPoint v = f.Vertex(2);  // (916, 740)
    f.MoveTo(300, 600);
    f.Press();
    // (912, 743) lies within four pixels of the vertex, so the end becomes (916, 740). The band
    // from (300, 600) then has its middle at (608, 670), the point probed below.
    f.MoveTo(v.X - 4, v.Y + 3);
    EXPECT_EQ(f.LineEnd(), v);
    EXPECT_EQ(f.line().EndVertex, 2);
    ExpectMarked(f, 2);  // drawn over the band
    EXPECT_TRUE(PaintedNear(f.area(), 608, 670));
    // Until the release the band is in the screen picture and the drawing area but not in
    // BasePicture.
    EXPECT_FALSE(PaintedNear(f.base(), 608, 670));

    f.MoveTo(v.X - 100, v.Y - 10);
    ExpectUnmarked(f, 2);
    EXPECT_EQ(f.line().EndVertex, 0);

    f.MoveTo(v.X + 4, v.Y - 4);
    f.Release();
    EXPECT_TRUE(PaintedNear(f.base(), 608, 670));
    EXPECT_TRUE(PaintedNear(f.base(), v.X - 2, v.Y));
    EXPECT_EQ(f.area().Image(), f.base().Image());  // neither end stays marked
    // The release forgets the vertex although the pointer still rests by it, so the move below
    // marks it again.
    EXPECT_EQ(f.line().HoverVertex, 0);
    f.MoveTo(v.X + 1, v.Y);
    ExpectMarked(f, 2);
}

TEST(LineToolSnap, DraggingBackOntoTheStartVertexKeepsTheEnd) {
    Area f;
    const TPoint v = f.Vertex(1);  // (500, 20)
    f.MoveTo(v);
    f.Press();
    f.MoveTo(700, 300);
    // Returning to the start vertex sets no new end, so the band to (700, 300) stands, with its
    // middle at (600, 160).
    f.MoveTo(v.X + 2, v.Y - 1);
    EXPECT_EQ(f.LineEnd(), (TPoint{700, 300}));
    EXPECT_TRUE(PaintedNear(f.screen(), 600, 160));
    f.Release();
    EXPECT_TRUE(PaintedNear(f.base(), 600, 160));
    EXPECT_TRUE(PaintedNear(f.base(), 699, 299));
}

TEST(LineToolCommit, AClickOrAVisitToTheStartAloneCommitsNothing) {
    Area f;
    f.DragLine({200, 600}, {400, 650});  // leaves an end point that must not come back
    const QImage before = Snapshot(f.base());
    // Press and release with no move between them. Were the old end (400, 650) still in use, a
    // line would appear from here to there.
    f.MoveTo(300, 800);
    f.Press();
    f.Release();
    EXPECT_EQ(f.base().Image(), before);

    const TPoint v = f.Vertex(3);
    f.MoveTo(v);
    f.Press();
    // A move that stays within the start vertex's square gives no end point either, so the release
    // has nothing to commit.
    f.MoveTo(v.X + 1, v.Y + 1);
    f.Release();
    EXPECT_EQ(f.base().Image(), before);
    EXPECT_EQ(f.area().Image(), before);
}

TEST(LineToolCommit, ALineReleasedOutsideTheAreaIsCommittedClipped) {
    Area f;
    f.MoveTo(700, 600);
    f.Press();
    // The corners of the 16-bit coordinate range: a band that long must raise no error, and the
    // drag has to go on outside the area.
    f.MoveTo(32767, -32768);
    f.MoveTo(-32768, 32767);
    EXPECT_TRUE(f.form->Pointer().Dragging);
    // From (700, 600) the line climbs 900 px over 800 columns, so at x = 1000 it is at 600 - 300 *
    // 1.125 = 262.5.
    f.MoveTo(1500, -300);
    f.Release();
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
    // The line leaves through the right edge at y = 262.5.
    EXPECT_TRUE(PaintedNear(f.base(), 878, 400));
    EXPECT_TRUE(PaintedNear(f.base(), 999, 263));
    EXPECT_EQ(f.area().Image(), f.base().Image());
}

// The form's press handler takes no button, so this test sends real mouse events through the
// widget to show that these buttons reach it.
TEST(LineToolCommit, TheRightAndMiddleButtonsDrawToo) {
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(testing::Message() << "button " << button);
        Area f;
        TPaintBox* box = f.form->PaintBox1;
        // Qt drops a move to where the last one ended, so each round starts elsewhere.
        QTest::mouseMove(box, QPoint(10, 10));
        QTest::mouseMove(box, QPoint(200, 600));
        QTest::mousePress(box, button, {}, QPoint(200, 600));
        QTest::mouseMove(box, QPoint(400, 650));
        QTest::mouseRelease(box, button, {}, QPoint(400, 650));
        EXPECT_TRUE(PaintedNear(f.base(), 300, 625));
        EXPECT_FALSE(f.form->Pointer().Dragging);
    }
}

TEST(LineToolCommit, ASecondPressMovesAFreeStartAndTheFirstReleaseCommits) {
    Area f;
    f.MoveTo(200, 600);
    f.Press();
    f.MoveTo(300, 620);
    f.MoveTo(400, 700);
    // A press while the drag is still on. The start moves to (400, 700), so the committed line has
    // its middle at (425, 750), and (250, 610), the middle of the first band, stays clear.
    f.Press();
    EXPECT_EQ(f.LineStart(), (TPoint{400, 700}));
    f.MoveTo(450, 800);
    f.Release();
    EXPECT_TRUE(PaintedNear(f.base(), 425, 750));
    EXPECT_FALSE(PaintedNear(f.base(), 250, 610));

    const QImage committed = Snapshot(f.base());
    // The first release ended the drag, so a second one must leave BasePicture as it is.
    f.Release();
    EXPECT_EQ(f.base().Image(), committed);
}

TEST(LineToolCommit, ASecondPressKeepsAVertexStart) {
    Area f;
    const TPoint v = f.Vertex(1);  // (500, 20)
    f.MoveTo(v);
    f.Press();
    f.MoveTo(600, 300);
    // The start is held by the vertex: the line runs from (500, 20) to (700, 220), through (600,
    // 120), and not from (600, 300).
    f.Press();
    EXPECT_EQ(f.LineStart(), v);
    f.MoveTo(700, 220);
    f.Release();
    EXPECT_TRUE(PaintedNear(f.base(), 600, 120));
}

// Space on the focused button, as the keyboard user presses it.
void PressSpaceOn(QWidget& button) {
    button.setFocus(Qt::TabFocusReason);
    // The key goes to whichever widget has the focus, so without this check Space could press
    // another button. A failed ASSERT leaves this helper alone; the calling test runs on.
    ASSERT_EQ(QApplication::focusWidget(), &button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
}

// What "file" saves must be the figure with the committed lines only.
void ExpectSavedFigureWith(Area& f, const QString& path, const std::vector<QLine>& committed) {
    // The answer is set up first because the key press is what runs the save.
    Answer(f, path);
    PressSpaceOn(*f.form->BitBtn1);
    ASSERT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
    HeadlessScene expected(f.n());
    // The pen is copied before the figure is drawn. The same pen then draws the committed lines,
    // so a test has to keep its colour and width unchanged between the lines it lists.
    expected.State->Pen = f.scene().Pen;
    DrawFigure(*expected.State);
    for (const QLine& line : committed) {
        DrawSegment(expected.Pictures().BasePicture.Canvas(), PenColor(f.scene().Pen),
                    static_cast<std::int16_t>(line.x1()), static_cast<std::int16_t>(line.y1()),
                    static_cast<std::int16_t>(line.x2()), static_cast<std::int16_t>(line.y2()),
                    f.scene().Pen.PenWidthChoice);
    }
    const auto saved = ReadImageFile(path.toStdString());
    ASSERT_TRUE(saved) << path.toStdString();
    EXPECT_EQ(DifferingPixels(*saved, expected.Pictures().BasePicture), 0) << path.toStdString();
}

// "repaint" from the keyboard in the middle of a drag takes the committed
// lines and the band away; the drag carries on over the new figure, and its
// band never reaches the saved picture. The release commits the line from
// the same start.
TEST(LineToolRedrawDuringADrag, TheSavedPictureHoldsOnlyTheFigureAndTheCommittedLines) {
    Area f;
    f.StepTo(6);
    // Set before the first line, as the expected picture draws the lines in the pen's current
    // width.
    f.scene().Pen.PenWidthChoice = 3;
    QTemporaryDir folder;
    f.DragLine({100, 500}, {300, 520});
    f.MoveTo(200, 600);
    f.Press();
    f.MoveTo(400, 650);
    ASSERT_TRUE(PaintedNear(f.area(), 300, 625));
    // Saved in the middle of the drag: the first line is committed and belongs in the file, the
    // band doesn't.
    ExpectSavedFigureWith(f, folder.filePath("before.bmp"), {QLine(100, 500, 300, 520)});

    PressSpaceOn(*f.form->BitBtn3);
    EXPECT_FALSE(PaintedNear(f.area(), 300, 625));
    EXPECT_FALSE(PaintedNear(f.area(), 200, 510));
    ASSERT_TRUE(f.form->Pointer().Dragging);
    f.MoveTo(450, 700);
    f.MoveTo(460, 720);
    // The middle of (200, 600) to (460, 720), which shows that the drag kept its start across the
    // repaint.
    EXPECT_TRUE(PaintedNear(f.area(), 330, 660));
    ExpectSavedFigureWith(f, folder.filePath("during.bmp"), {});

    PressSpaceOn(*f.form->BitBtn3);
    f.MoveTo(480, 740);
    f.Release();
    ExpectSavedFigureWith(f, folder.filePath("after.bmp"), {QLine(200, 600, 480, 740)});
    EXPECT_EQ(f.area().Image(), f.base().Image());
}

TEST(LineToolCommit, TheLineIsSavedWithThePictureAndGoneAfterRepaint) {
    Area f;
    // A horizontal line, so (300, 880) is certain to lie on it and can be read exactly.
    f.DragLine({200, 880}, {400, 880});
    QTemporaryDir folder;
    const QString path = folder.filePath("line.bmp");
    Answer(f, path);
    f.form->BitBtn1->click();
    const auto saved = ReadImageFile(path.toStdString());
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->Pixel(300, 880), kLime);

    f.form->BitBtn3Click();
    EXPECT_NE(f.base().Pixel(300, 880), kLime);
    EXPECT_NE(f.area().Pixel(300, 880), kLime);
}

TEST(LineToolRegions, OnlyTheBandsAndTheMarksAreFlushed) {
    Area f;
    // Places outside the bands and boxes below; one still wiped at the end means that too large a
    // region was flushed.
    const int corners[][2] = {{0, 0}, {1000, 0}, {0, 1000}, {1000, 1000}, {100, 100}};
    for (const auto& c : corners) f.Tripwire(c[0], c[1]);

    f.MoveTo(300, 300);
    f.Press();
    f.MoveTo(400, 450);
    const TRect first = LineBounds(300, 300, 400, 450);
    EXPECT_EQ(f.pictures().FlushRegion.Box(), first);
    // The restore region holds what the next move has to wipe, which after the first move is the
    // first band.
    EXPECT_EQ(f.pictures().RestoreRegion.Box(), first);
    EXPECT_TRUE(f.pictures().RestoreRegion.Pending());

    f.MoveTo(250, 450);
    const TRect second = LineBounds(300, 300, 250, 450);
    // The flush covers the old band as well as the new one, or the old one would stay visible on
    // the drawing area.
    EXPECT_EQ(f.pictures().FlushRegion.Box(), Union(first, second));
    EXPECT_EQ(f.pictures().RestoreRegion.Box(), second);
    EXPECT_FALSE(PaintedNear(f.area(), 350, 375));  // the first band is wiped

    const TPoint v = f.Vertex(2);
    f.MoveTo(v);
    const TRect toVertex = LineBounds(300, 300, static_cast<std::int16_t>(v.X),
                                      static_cast<std::int16_t>(v.Y));
    // Snapping also draws a mark, so the vertex box joins the old and the new band in the flush.
    EXPECT_EQ(f.pictures().FlushRegion.Box(), Union(Union(toVertex, second), f.Box(2)));

    f.MoveTo(350, 330);
    f.Release();
    for (const auto& c : corners) EXPECT_TRUE(f.TripwireStands(c[0], c[1])) << c[0] << ", " << c[1];
}

TEST(LineToolMarkers, MarkersUnderTheBandVanishAndTheReleaseBringsThemBack) {
    Area f;
    f.StepTo(5);
    f.form->CheckBox1->setChecked(true);
    ASSERT_EQ(f.area().Pixel(kPentagonDotX, kPentagonDotY), clGray);

    f.MoveTo(560, kPentagonDotY);
    f.Press();
    // The band runs along the dot's row, and the next move restores its bounds from BasePicture,
    // which has no markers. The dot therefore goes with the band.
    f.MoveTo(660, kPentagonDotY);
    f.MoveTo(560, 420);
    EXPECT_EQ(f.area().Pixel(kPentagonDotX, kPentagonDotY),
              f.base().Pixel(kPentagonDotX, kPentagonDotY));
    EXPECT_NE(f.screen().Pixel(kPentagonDotX, kPentagonDotY), clGray);
    f.Release();
    EXPECT_EQ(f.area().Pixel(kPentagonDotX, kPentagonDotY), clGray);
}

TEST(LineToolMarkers, MarkersInAClearedVertexBoxVanishAndTheReleaseBringsThemBack) {
    Area f;
    f.StepTo(36);  // the fewest edges with a crossing dot reaching into a vertex box
    f.form->CheckBox1->setChecked(true);
    // Guards the test's premise: without a marker in the box, clearing the box would prove
    // nothing.
    ASSERT_GT(DifferingPixels(f.screen(), f.base(), f.Box(1)), 0) << "no marker near vertex 1";
    const QImage shown = Snapshot(f.area());

    f.MoveTo(f.Vertex(1));
    f.MoveTo(500, 200);
    ExpectUnmarked(f, 1);
    // No press came before, so the markers have to come back at a release that ends no line.
    f.Release();
    EXPECT_EQ(f.area().Image(), shown);
    EXPECT_TRUE(f.errors.isEmpty());
}

}  // namespace
}  // namespace orvandel
