// End-to-end test of the point under the pointer: the highlight and the
// tooltip on a real X server.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QToolTip>

#include "real_program_test.h"
#include "render/crossing_highlight.h"
#include "render/point_lookup.h"

namespace orvandel {
namespace {

const QPoint kEdgeCountLabel(1080, 276);
// The pentagon's first crossing, of the diagonals 1-3 and 2-5, marked at
// (608, 352) in the drawing area.
const QPoint kMarker(608, 352);
const QString kMarkerText =
    QString::fromUtf8("2 diagonals cross here: 1–3, 2–5\n183.34 pixels from the centre, at 36° from the top");

// A tooltip of the text as this process's Qt draws it: the program's own,
// on the X server, is drawn by the same Qt in the same style and fonts.
QImage ToolTipOf(const QString& text) {
    QToolTip::showText(QPoint(0, 0), text);
    QImage drawn;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("QTipLabel") && window->isVisible()) drawn = window->grab().toImage();
    }
    QToolTip::hideText();
    return drawn.convertToFormat(QImage::Format_RGB32);
}

// The window a tooltip of this size shows in, once the pointer has rested.
std::optional<QRect> WaitForToolTip(ProgramUnderX& program, QSize size) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 10000) {
        for (const QRect& window : program.OtherWindows()) {
            if (window.size() == size) return window;
        }
        QThread::msleep(100);
    }
    return std::nullopt;
}

using RealHover = RealProgramTest;

// Resting on a marker of the pentagon: its diagonals show three pixels wide
// in red under its marker, the tooltip says which they are and where the
// point lies, and moving off takes both away.
TEST_F(RealHover, RestingOnAMarkerHighlightsItsDiagonalsAndTheTooltipSaysWhatItIs) {
    ASSERT_TRUE(program.Click(kEdgeCountLabel));
    ASSERT_TRUE(program.Click(kEdgeCountLabel));
    ASSERT_TRUE(program.Key("ctrl+i"));
    const QImage marked = ExpectedArea(5, Overlays::Crossings);
    ASSERT_EQ(WaitUntilShown(program, kDrawingArea, marked), 0);

    ASSERT_TRUE(program.MoveTo(kDrawingArea.topLeft() + QPoint(600, 300)));
    ASSERT_TRUE(program.MoveTo(kDrawingArea.topLeft() + kMarker));
    const QImage highlighted = ExpectedArea(5, Overlays::Crossings, [](Scene& scene) {
        DrawCrossingHighlight(scene, DescribeCrossing(scene, *MarkerAt(scene, kMarker.x(), kMarker.y())));
    });
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, highlighted), 0);
    const QImage shown = program.Grab(kDrawingArea);
    EXPECT_EQ(shown.pixel(573, 244) & 0xFFFFFF, 0xFF0000u) << "diagonal 1-3, highlighted";
    EXPECT_EQ(shown.pixel(kMarker) & 0xFFFFFF, 0x808080u) << "the point's marker over it";

    const QImage expectedTip = ToolTipOf(kMarkerText);
    ASSERT_FALSE(expectedTip.isNull());
    const std::optional<QRect> tip = WaitForToolTip(program, expectedTip.size());
    ASSERT_TRUE(tip) << "no tooltip of the expected size appeared";
    EXPECT_EQ(program.Grab(*tip), expectedTip) << "the tooltip says something else";

    ASSERT_TRUE(program.MoveTo(kDrawingArea.topLeft() + QPoint(300, 150)));
    EXPECT_EQ(WaitUntilShown(program, kDrawingArea, marked), 0);
}

}  // namespace
}  // namespace orvandel
