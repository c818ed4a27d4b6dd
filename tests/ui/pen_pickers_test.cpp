// Tests of the pen pickers and of the pen they set.
#include <gtest/gtest.h>

#include <functional>

#include <QCoreApplication>
#include <QTest>

#include "window_fixture.h"

namespace orvandel {
namespace {

// Checks the colour and width pickers against pictures computed pixel by pixel, then checks the
// lines and chords drawn with the picked pen. The expected pixel functions take the chosen index
// and a position, and ExpectPicture compares them with a picker's whole surface. The picker tests
// send presses through WindowFixture and check both the pen's stored choice and the drawn result.
// The pen tests pick first, then draw or repaint, because the order decides which pen a pixel
// shows.
constexpr int kCell = 30;

// The tick's path pixels inside its cell: Bresenham from (10,10) to (12,20),
// then from (12,20) to (18,14), the last end pixel left out. The width-2
// pen stamps a 2 x 2 square reaching right and down from each.
constexpr TPoint kTickPath[] = {
    {10, 10}, {10, 11}, {10, 12}, {11, 13}, {11, 14}, {11, 15}, {11, 16}, {11, 17},
    {12, 18}, {12, 19}, {12, 20}, {13, 19}, {14, 18}, {15, 17}, {16, 16}, {17, 15},
};

// Takes coordinates relative to the cell. Path point (12, 20) covers x 12 to 13 and y 20 to 21;
// positions outside the cell, negative ones included, match nothing.
bool OnTick(int x, int y) {
    for (const TPoint& p : kTickPath) {
        if ((x == p.X || x == p.X + 1) && (y == p.Y || y == p.Y + 1)) return true;
    }
    return false;
}

TColor ColorPickerPixel(int chosen, int x, int y) {
    const int x0 = kCell * (chosen % 3);
    const int y0 = kCell * (chosen / 3);
    // The tick is tested first because it lies over the cell's colour. Choice 7 puts its cell's
    // corner at (30, 60), and only choice 0 has a white tick.
    if (OnTick(x - x0, y - y0)) return chosen == 0 ? clWhite : clBlack;
    // This must come before the Palette lookup: x = 90 would give column 3, which the grid test
    // catches as black.
    if (x % kCell == 0 || y % kCell == 0) return clBlack;
    return Palette[static_cast<std::size_t>(x / kCell + 3 * (y / kCell))];
}

// Rows of 16 pixels; a sample line of width w runs from x = 5 to 84 on row
// 16w - 8 and a wider pen's square stamp thickens it around that row.
TColor WidthPickerPixel(int chosen, int x, int y) {
    const int row = y / 16 + 1;
    const int centre = 16 * row - 8;
    // An even width has its extra pixel below and to the right. Row 2 gives 0 before and 1 after,
    // so y 24 to 25; row 3 gives 1 and 1, so y 39 to 41 and x 4 to 85.
    const int before = (row - 1) / 2;
    const int after = row - 1 - before;
    if (y >= centre - before && y <= centre + after && x >= 5 - before && x <= 84 + after)
        return clBlack;
    return row == chosen ? clWhite : clBtnFace;
}

// Compares every pixel and names the first that differs.
void ExpectPicture(const TBitmap& shown, const std::function<TColor(int, int)>& expected) {
    // Counts the mismatches but describes only the first, so a wrong picture gives one short
    // failure. A bitmap with no pixels passes.
    int differing = 0;
    QString first;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            if (shown.Pixel(x, y) == expected(x, y)) continue;
            if (differing++ == 0)
                first = QString("(%1, %2) is %3, not %4")
                            .arg(x).arg(y)
                            .arg(shown.Pixel(x, y), 6, 16, QChar('0'))
                            .arg(expected(x, y), 6, 16, QChar('0'));
        }
    }
    EXPECT_EQ(differing, 0) << first.toStdString();
}

// The index and the surface are checked separately, so a pick that sets the pen without redrawing
// the picker still fails.
void ExpectColorPicker(WindowFixture& f, int chosen) {
    EXPECT_EQ(f.scene().Pen.PenColorIndex, chosen);
    ExpectPicture(f.form->PaintBox2->Surface(),
                  [chosen](int x, int y) { return ColorPickerPixel(chosen, x, y); });
}

void ExpectWidthPicker(WindowFixture& f, int chosen) {
    EXPECT_EQ(f.scene().Pen.PenWidthChoice, chosen);
    ExpectPicture(f.form->PaintBox3->Surface(),
                  [chosen](int x, int y) { return WidthPickerPixel(chosen, x, y); });
}

TEST(PenPickers, StartWithBlackAndTheThinnestPen) {
    WindowFixture f;
    f.form->PaintBox2Paint();
    f.form->PaintBox3Paint();
    ExpectColorPicker(f, 0);
    ExpectWidthPicker(f, 1);
}

struct ColorPick {
    int x, y;
    int index;
};

// The closing grid lines (x = 90, y = 120) belong to the cell beside them.
const ColorPick kColorPicks[] = {
    {45, 75, 7}, {75, 105, 11}, {29, 29, 0}, {30, 30, 4}, {89, 0, 2},
    {90, 50, 5}, {15, 120, 9},  {90, 120, 11}, {0, 0, 0},
};

TEST(ColorPicker, PicksTheCellUnderThePointerAndTicksIt) {
    WindowFixture f;
    // One window serves all the picks, so the previous tick must disappear too. Neighbouring
    // entries differ in index, so an ignored press can't pass.
    for (const ColorPick& pick : kColorPicks) {
        SCOPED_TRACE(testing::Message() << "press at " << pick.x << ", " << pick.y);
        f.form->PaintBox2MouseDown(pick.x, pick.y);
        ExpectColorPicker(f, pick.index);
    }
}

TEST(ColorPicker, EveryButtonPicks) {
    for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
        SCOPED_TRACE(testing::Message() << "button " << button);
        // A fresh window starts at index 0, so a button that does nothing can't pass on an earlier
        // button's pick.
        WindowFixture f;
        QTest::mousePress(f.form->PaintBox2, button, {}, QPoint(45, 75));
        QTest::mouseRelease(f.form->PaintBox2, button, {}, QPoint(45, 75));
        ExpectColorPicker(f, 7);
    }
}

struct WidthPick {
    int y;
    int width;
};

// Both sides of each row boundary: 15 / 16 + 1 = 1 while 16 / 16 + 1 = 2, and likewise 31 and 32.
const WidthPick kWidthPicks[] = {{16, 2}, {15, 1}, {47, 3}, {31, 2}, {32, 3}, {0, 1}};

TEST(WidthPicker, PicksTheRowUnderThePointerAndRepaints) {
    WindowFixture f;
    for (const WidthPick& pick : kWidthPicks) {
        SCOPED_TRACE(testing::Message() << "press at y = " << pick.y);
        QTest::mouseClick(f.form->PaintBox3, Qt::LeftButton, {}, QPoint(45, pick.y));
        // Runs pending events, such as a posted repaint, before the surface is read.
        QCoreApplication::processEvents();
        ExpectWidthPicker(f, pick.width);
    }
}

// Expected from cells 7 and 3. They are written out because ColorPickerPixel reads Palette itself
// and would agree with a wrong entry there.
constexpr TColor kViolet = 0xFF0080;
constexpr TColor kLime = 0x00FF00;

// PaintBox1MouseDown takes no position, so the move before it sets the line's start. The line is
// horizontal on row 880, and x = 300 is its middle.
void DrawUserLine(WindowFixture& f) {
    f.form->PaintBox1MouseMove(200, 880);
    f.form->PaintBox1MouseDown();
    f.form->PaintBox1MouseMove(400, 880);
    f.form->PaintBox1MouseUp();
}

// (500, 740) lies on the triangle's bottom chord.
TEST(PenUse, APickedColourServesTheNextLineAndTheChordsAfterRepaint) {
    WindowFixture f;
    f.form->PaintBox2MouseDown(45, 75);
    // The pick alone must leave the chords already drawn black; they take the new colour at
    // BitBtn3Click.
    EXPECT_EQ(f.area().Pixel(500, 740), clBlack);
    DrawUserLine(f);
    EXPECT_EQ(f.pictures().BasePicture.Pixel(300, 880), kViolet);
    f.form->BitBtn3Click();
    EXPECT_EQ(f.area().Pixel(500, 740), kViolet);
}

TEST(PenUse, APickedWidthServesTheLinesButNeverTheChords) {
    WindowFixture f;
    f.form->PaintBox2MouseDown(15, 45);
    // Row 40 / 16 + 1 = 3 picks width 3, so the line covers rows 879 to 881, while the chord below
    // stays one pixel thick.
    f.form->PaintBox3MouseDown(40);
    DrawUserLine(f);
    const TBitmap& base = f.pictures().BasePicture;
    EXPECT_NE(base.Pixel(300, 878), kLime);
    EXPECT_EQ(base.Pixel(300, 879), kLime);
    EXPECT_EQ(base.Pixel(300, 880), kLime);
    EXPECT_EQ(base.Pixel(300, 881), kLime);
    EXPECT_NE(base.Pixel(300, 882), kLime);

    f.form->BitBtn3Click();
    EXPECT_NE(f.area().Pixel(500, 739), kLime);
    EXPECT_EQ(f.area().Pixel(500, 740), kLime);
    EXPECT_NE(f.area().Pixel(500, 741), kLime);
}

}  // namespace
}  // namespace orvandel
