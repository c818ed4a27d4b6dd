// Undo and redo of the user's lines, drawn with the mouse and taken back
// and forth with the keys, against drawing the remaining lines afresh.
#include <gtest/gtest.h>

#include <vector>

#include <QTemporaryDir>
#include <QTest>

#include "answering_dialog.h"
#include "keyed_window.h"
#include "picture_differences.h"
#include "render/crossing_markers.h"
#include "render/headless_scene.h"
#include "render/vertex_marks.h"
#include "svg_file.h"

namespace orvandel {
namespace {

const QKeySequence kUndo(Qt::CTRL | Qt::Key_Z);
const QKeySequence kRedo(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
const QKeySequence kOtherRedo(Qt::CTRL | Qt::Key_Y);

// A line as the user draws it: from one point to another, each a vertex
// (snapped to its pixel) or a free point, in a pen picked with the keys.
struct Stroke {
    QPoint from;
    QPoint to;
    int colourSteps;  // presses of C since the last stroke
    int widthSteps;   // presses of W since the last stroke
};

struct History : KeyedWindow {
    static constexpr int kN = 7;
    History() { StepTo(kN); }

    QPoint Vertex(int v) {
        const orvandel::Vertex& p = scene().Model.Vertices(v);
        return {p.Px, p.Py};
    }

    // Draws the stroke through the mouse and notes the line it should leave,
    // its ends where the pointer was, as no end lies near another vertex.
    void Draw(const Stroke& s) {
        for (int i = 0; i < s.colourSteps; ++i) Key(Qt::Key_C);
        for (int i = 0; i < s.widthSteps; ++i) Key(Qt::Key_W);
        PointAt(s.from);
        QTest::mousePress(box(), Qt::LeftButton, {}, s.from);
        QTest::mouseMove(box(), (s.from + s.to) / 2);
        QTest::mouseMove(box(), s.to);
        QTest::mouseRelease(box(), Qt::LeftButton, {}, s.to);
        drawn.push_back({static_cast<std::int16_t>(s.from.x()), static_cast<std::int16_t>(s.from.y()),
                         static_cast<std::int16_t>(s.to.x()), static_cast<std::int16_t>(s.to.y()),
                         PenColor(scene().Pen), scene().Pen.PenWidthChoice});
    }

    // The first count lines drawn afresh on a new figure, and the screen as a
    // whole refresh and, with "intersections" checked, the crossing search
    // leave it.
    void ExpectTheFirstLines(std::size_t count) {
        SCOPED_TRACE(testing::Message() << count << " line(s) left");
        const std::vector<CommittedLine> lines(drawn.begin(), drawn.begin() + count);
        HeadlessScene expected(kN);
        expected.State->Pen.PenColorIndex = chordColourIndex;
        DrawFigure(*expected.State);
        for (const CommittedLine& line : lines) {
            DrawSegment(expected.Pictures().BasePicture.Canvas(), line.Colour, line.X1, line.Y1, line.X2,
                        line.Y2, line.Width);
        }
        RefreshAll(expected.Pictures());
        if (form->CheckBox1->isChecked()) ShowCrossings(*expected.State);
        EXPECT_EQ(scene().Base.Lines, lines);
        EXPECT_EQ(DifferingPixels(base(), expected.Pictures().BasePicture, kFullRect), 0);
        EXPECT_EQ(DifferingPixels(pictures().ScreenPicture, expected.Pictures().ScreenPicture, kFullRect), 0);
        EXPECT_EQ(DifferingPixels(area(), pictures().ScreenPicture, kFullRect), 0);
    }

    std::vector<CommittedLine> drawn;
    std::uint8_t chordColourIndex = 0;  // the pen's when the figure was drawn last
};

// Three crossing lines, the thickest first. Markers take the width of the
// last band drawn for their outlines, so they are shown once the thin one
// is drawn, and look as on a fresh screen.
const Stroke kStrokes[] = {
    {{200, 200}, {800, 760}, 2, 2},
    {{150, 700}, {850, 300}, 4, 2},
    {{480, 120}, {520, 880}, 1, 2},
};

TEST(LineHistory, UndoAndRedoLeaveWhatDrawingTheRemainingLinesAfreshLeaves) {
    History f;
    for (const Stroke& s : kStrokes) f.Draw(s);
    f.Key(QKeySequence(Qt::CTRL | Qt::Key_I));
    ASSERT_TRUE(f.scene().CrossingsShown);
    f.ExpectTheFirstLines(3);
    f.Key(kUndo);
    f.ExpectTheFirstLines(2);
    f.Key(kUndo);
    f.ExpectTheFirstLines(1);
    f.Key(kRedo);
    f.ExpectTheFirstLines(2);
    f.Key(kOtherRedo);
    f.ExpectTheFirstLines(3);
    f.Key(kRedo);  // nothing left to redo
    f.ExpectTheFirstLines(3);
    for (int i = 0; i < 4; ++i) f.Key(kUndo);  // one more than there are lines
    f.ExpectTheFirstLines(0);
    f.Key(kOtherRedo);
    f.ExpectTheFirstLines(1);
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
}

// A new line leaves nothing to redo; redrawing the figure leaves nothing to
// undo, as the lines' pixels go with it.
TEST(LineHistory, ANewLineEndsTheRedoAndARedrawEndsTheUndo) {
    History f;
    f.Draw(kStrokes[0]);
    f.Draw(kStrokes[1]);
    f.Key(QKeySequence(Qt::CTRL | Qt::Key_I));
    f.Key(kUndo);
    f.drawn.erase(f.drawn.begin() + 1);
    f.Draw(kStrokes[2]);
    f.Key(kRedo);
    f.ExpectTheFirstLines(2);

    f.Key(Qt::Key_F5);
    f.drawn.clear();
    f.chordColourIndex = f.scene().Pen.PenColorIndex;
    f.ExpectTheFirstLines(0);
    f.Key(kUndo);
    f.Key(kRedo);
    f.ExpectTheFirstLines(0);
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
}

TEST(LineHistory, TheKeysWaitWhileALineIsDragged) {
    History f;
    f.Draw(kStrokes[0]);
    f.PointAt(kStrokes[1].from);
    QTest::mousePress(f.box(), Qt::LeftButton, {}, kStrokes[1].from);
    QTest::mouseMove(f.box(), kStrokes[1].to);
    f.Key(kUndo);
    EXPECT_EQ(f.scene().Base.Lines.size(), 1u);
    QTest::mouseRelease(f.box(), Qt::LeftButton, {}, kStrokes[1].to);
    EXPECT_EQ(f.scene().Base.Lines.size(), 2u);
}

// With the lens on the line still goes, and the lens is whole again over
// the part of the line it covered.
TEST(LineHistory, UndoUnderTheLensKeepsTheLensWhole) {
    History f;
    f.Draw(kStrokes[2]);
    f.Key(Qt::Key_M);
    ASSERT_TRUE(f.form->Lens().MagnifierOn);
    const QRect lens(f.form->Lens().LensX - 60, f.form->Lens().LensY - 60, 121, 121);
    const QImage shown = f.pictures().ScreenPicture.Image().copy(lens);
    f.Key(kUndo);
    EXPECT_TRUE(f.scene().Base.Lines.empty());
    EXPECT_TRUE(f.pictures().ScreenPicture.Image().copy(lens) == shown);
    EXPECT_EQ(DifferingPixels(f.area(), f.pictures().ScreenPicture, kFullRect), 0);
    HeadlessScene figure(History::kN);
    EXPECT_EQ(DifferingPixels(f.base(), figure.Pictures().BasePicture, kFullRect), 0);
}

// The pointer resting on the vertex a line ended at keeps its mark when the
// line is undone.
TEST(LineHistory, TheMarkUnderThePointerStays) {
    History f;
    const QPoint end = f.Vertex(3);
    f.Draw({{300, 300}, end, 2, 0});
    f.PointAt(end + QPoint(2, 1));
    ASSERT_EQ(f.form->Line().HoverVertex, 3);
    f.Key(kUndo);
    HeadlessScene expected(History::kN);
    HighlightVertex(*expected.State, 3);
    EXPECT_EQ(DifferingPixels(f.pictures().ScreenPicture, expected.Pictures().ScreenPicture, kFullRect), 0);
    EXPECT_EQ(DifferingPixels(f.area(), f.pictures().ScreenPicture, kFullRect), 0);
}

// The SVG that "file" writes holds the lines left after an undo.
TEST(LineHistory, TheSvgHoldsTheLinesLeft) {
    History f;
    for (const Stroke& s : kStrokes) f.Draw(s);
    f.Key(kUndo);
    QTemporaryDir folder;
    const QString path = folder.filePath("two-lines.svg");
    Answer(f, path);
    f.Key(QKeySequence::Save);
    ASSERT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
    EXPECT_EQ(ReadSvg(path).Elements.at("line"), History::kN * (History::kN - 1) / 2 + 2);
}

TEST(LineHistory, TheRepaintTooltipNamesTheKeys) {
    History f;
    const QString tip = f.form->BitBtn3->toolTip();
    for (const QKeySequence& keys : {kUndo, kRedo, kOtherRedo}) {
        EXPECT_TRUE(tip.contains(keys.toString(QKeySequence::NativeText))) << tip.toStdString();
    }
}

}  // namespace
}  // namespace orvandel
