// Tests of the window's keys.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "answering_dialog.h"
#include "keyed_window.h"

namespace orvandel {
namespace {

// Presses keys on a real main window and checks the outcome in its state, its pictures and its
// controls. Each test builds its own KeyedWindow, so nothing carries over and n starts at 3.
// Command and picker tests compare a key with the control it stands for; drag tests mix mouse
// events with keys, to see what a key may do while a button is held. The last test reads the
// controls' texts through Qt's accessibility interface. Errors from handlers gather in errors,
// which several tests expect to be empty at the end.
TEST(WindowKeys, TheCommandKeysClickTheirButtons) {
    KeyedWindow f;
    struct Case {
        QKeySequence keys;
        QAbstractButton* button;
    };
    AnsweringDialog& dialog = Answer(f, "");
    const Case cases[] = {
        {QKeySequence::Save, f.form->BitBtn1},
        {QKeySequence::Copy, f.form->BitBtn2},
        {QKeySequence(Qt::Key_F5), f.form->BitBtn3},
        {QKeySequence(Qt::CTRL | Qt::Key_T), f.form->BitBtn4},
        {QKeySequence(Qt::CTRL | Qt::Key_I), f.form->CheckBox1},
    };
    for (const Case& c : cases) {
        // A new spy for each case counts this key's clicks alone, so a key that clicks twice fails
        // as surely as one that does nothing.
        QSignalSpy clicks(c.button, &QAbstractButton::clicked);
        f.Key(c.keys);
        EXPECT_EQ(clicks.count(), 1) << c.keys.toString().toStdString();
        // The tooltip must spell the shortcut as the platform writes it, so the expected text is
        // made from the key sequence itself.
        EXPECT_NE(c.button->toolTip().indexOf(c.keys.toString(QKeySequence::NativeText)), -1)
            << c.button->toolTip().toStdString();
    }
    // Of the five commands only Save may ask for a file.
    EXPECT_EQ(dialog.asked, 1);
    EXPECT_TRUE(f.form->CheckBox1->isChecked());
    EXPECT_TRUE(f.scene().CrossingsShown);
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST(WindowKeys, CopyPutsTheBasePictureOnTheClipboardAndSaveWritesIt) {
    KeyedWindow f;
    QTemporaryDir folder;
    const QString path = folder.filePath("keyed.bmp");
    Answer(f, path);
    f.Key(Qt::Key_Plus);
    f.Key(QKeySequence::Copy);
    // QImage's comparison also fails on differing formats, and the clipboard may hand back another
    // one, so the image is converted first.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
              f.base().Image());
    f.Key(QKeySequence::Save);
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), f.base().Image());
}

// M, Z, C, Shift+C and W do what a click on the magnifier switch, the zoom
// strip and the pen pickers does, one step each.
TEST(WindowKeys, LettersWorkTheMagnifierAndThePenPickers) {
    KeyedWindow f;
    const QImage strip = Snapshot(f.form->EnlBox->Surface());
    f.Key(Qt::Key_Z);
    EXPECT_EQ(f.form->Lens().ZoomChoice, 1);
    EXPECT_NE(f.form->EnlBox->Surface().Image(), strip);
    // Two more steps go through 2 and round to 0, where the strip must look as it did at the
    // start.
    f.Key(Qt::Key_Z);
    f.Key(Qt::Key_Z);
    EXPECT_EQ(f.form->Lens().ZoomChoice, 0);
    EXPECT_EQ(f.form->EnlBox->Surface().Image(), strip);

    f.Key(Qt::Key_C);
    EXPECT_EQ(f.scene().Pen.PenColorIndex, 1);
    // The first step back goes from 1 to 0, the second round to 11, the last of the twelve
    // colours.
    f.Key(Qt::Key_C, Qt::ShiftModifier);
    f.Key(Qt::Key_C, Qt::ShiftModifier);
    EXPECT_EQ(f.scene().Pen.PenColorIndex, 11);
    f.Key(Qt::Key_W);
    EXPECT_EQ(f.scene().Pen.PenWidthChoice, 2);
    // Widths run from 1 to 3, so the two steps go from 2 to 3 and round to 1, not to 0.
    f.Key(Qt::Key_W);
    f.Key(Qt::Key_W);
    EXPECT_EQ(f.scene().Pen.PenWidthChoice, 1);

    f.Key(Qt::Key_M);
    EXPECT_TRUE(f.form->Lens().MagnifierOn);
    EXPECT_EQ(f.area().Pixel(500, 500 - 58), f.pictures().ScreenPicture.Pixel(500, 500 - 58));
    // The flag alone would not show that a lens was drawn, so ScreenPicture must also differ from
    // BasePicture.
    EXPECT_NE(f.pictures().ScreenPicture.Image(), f.pictures().BasePicture.Image());
    f.Key(Qt::Key_M);
    EXPECT_FALSE(f.form->Lens().MagnifierOn);
    for (QWidget* control : {static_cast<QWidget*>(f.form->magnBox), static_cast<QWidget*>(f.form->EnlBox),
                             static_cast<QWidget*>(f.form->PaintBox2), static_cast<QWidget*>(f.form->PaintBox3)}) {
        // Matches an opening bracket followed by a single letter, as in "(M)" or "(C, Shift+C)"; a
        // word such as "(on)" does not match.
        EXPECT_TRUE(control->toolTip().contains(QRegularExpression(R"(\(\w\b)"))) << control->toolTip().toStdString();
    }
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST(WindowKeys, QuitClosesTheWindow) {
    KeyedWindow f;
    f.Key(QKeySequence(Qt::CTRL | Qt::Key_Q));
    EXPECT_FALSE(f.form->isVisible());
}

// Plus and minus, on the main keys or the keypad, step as a short press on
// the edge count does: within 3..60, by divisors of 360 with integer
// angles, and with the crossings shown again after the step.
TEST(WindowKeys, PlusAndMinusStepTheEdgeCountAsAShortPressDoes) {
    KeyedWindow f;
    // n is already at its lower limit, so this press must change nothing.
    f.Key(Qt::Key_Minus);
    EXPECT_EQ(f.n(), 3);
    f.Key(Qt::Key_Plus);
    EXPECT_EQ(f.n(), 4);
    f.Key(Qt::Key_Plus, Qt::KeypadModifier);
    EXPECT_EQ(f.n(), 5);
    f.Key(Qt::Key_Minus, Qt::KeypadModifier);
    EXPECT_EQ(f.n(), 4);
    EXPECT_EQ(f.form->Label1->text(), "4");
    EXPECT_EQ(f.form->Label3->text(), "90");

    f.form->CheckBox2->setChecked(true);
    f.Key(Qt::Key_Plus);
    EXPECT_EQ(f.n(), 5);
    f.Key(Qt::Key_Plus);
    EXPECT_EQ(f.n(), 6);

    f.form->CheckBox1->setChecked(true);
    // 360 / 7 is not whole, so with integer angles the step from 6 passes over 7 and lands on 8,
    // where 360 / 8 = 45.
    f.Key(Qt::Key_Plus);
    EXPECT_EQ(f.n(), 8);
    EXPECT_TRUE(f.scene().CrossingsShown);
    // A key step has no mouse release to end it, so the stepper must be idle again by itself.
    EXPECT_EQ(f.form->Stepper().Mode(), StepMode::Idle);

    f.form->CheckBox2->setChecked(false);
    while (f.n() < 60) f.Key(Qt::Key_Plus);
    // One press beyond the upper limit must leave n at 60.
    f.Key(Qt::Key_Plus);
    EXPECT_EQ(f.n(), 60);
    EXPECT_TRUE(f.errors.isEmpty());
}

// Escape during a drag takes the band away and commits nothing, also at
// the release that follows.
TEST(WindowKeys, EscapeDuringALineDragCommitsNothing) {
    KeyedWindow f;
    const QImage before = Snapshot(f.base());
    f.PointAt(QPoint(300, 300));
    QTest::mousePress(f.box(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(f.box(), QPoint(600, 650));
    // Proves that a band was drawn; without one, the comparisons after Escape would hold even if
    // Escape did nothing.
    ASSERT_NE(f.pictures().ScreenPicture.Image(), before);
    f.Key(Qt::Key_Escape);
    EXPECT_FALSE(f.form->Pointer().Dragging);
    EXPECT_EQ(f.pictures().ScreenPicture.Image(), before);
    // The button is still held after Escape, so a move and a release follow; neither may bring the
    // band back or commit the line.
    QTest::mouseMove(f.box(), QPoint(700, 700));
    QTest::mouseRelease(f.box(), Qt::LeftButton, {}, QPoint(700, 700));
    EXPECT_EQ(f.base().Image(), before);
    EXPECT_EQ(f.pictures().ScreenPicture.Image(), before);
    EXPECT_EQ(f.area().Image(), before);
}

// With "intersections" checked the band wipes the markers it crosses;
// Escape brings them back, as a press lost to a dialog does.
TEST(WindowKeys, EscapeDuringALineDragShowsTheScreenAsBeforeThePress) {
    KeyedWindow f;
    // A triangle has no diagonals and so no crossings; seven edges give the band markers to wipe.
    f.StepTo(7);
    f.form->CheckBox1->setChecked(true);
    f.PointAt(QPoint(300, 300));
    // Taken after the pointer has arrived, so that whatever its arrival changes is not counted as
    // a trace of the drag.
    const QImage before = Snapshot(f.area());
    QTest::mousePress(f.box(), Qt::LeftButton, {}, QPoint(300, 300));
    // Three moves sweep the band over different places, so markers wiped by its earlier positions
    // must come back too, not just those under the last one.
    QTest::mouseMove(f.box(), QPoint(500, 480));
    QTest::mouseMove(f.box(), QPoint(700, 650));
    QTest::mouseMove(f.box(), QPoint(650, 330));
    ASSERT_NE(Snapshot(f.area()), before) << "no band to drop";
    f.Key(Qt::Key_Escape);
    EXPECT_FALSE(f.form->Pointer().Dragging);
    EXPECT_EQ(Snapshot(f.area()), before);
    EXPECT_EQ(Snapshot(f.pictures().ScreenPicture), before);
    EXPECT_TRUE(f.scene().CrossingsShown);
    QTest::mouseRelease(f.box(), Qt::LeftButton, {}, QPoint(650, 330));
    EXPECT_TRUE(f.errors.isEmpty()) << f.errors.join("; ").toStdString();
}

// While the mouse holds a line or the edge count, keys that would redraw
// the figure wait; the line then commits as if no key had been pressed.
TEST(WindowKeys, CommandsWaitWhileTheMouseHoldsALineOrTheEdgeCount) {
    KeyedWindow f;
    AnsweringDialog& dialog = Answer(f, "");
    f.PointAt(QPoint(300, 300));
    QTest::mousePress(f.box(), Qt::LeftButton, {}, QPoint(300, 300));
    QTest::mouseMove(f.box(), QPoint(600, 650));
    for (const QKeySequence& keys :
         {QKeySequence(QKeySequence::Refresh), QKeySequence(Qt::CTRL | Qt::Key_I), QKeySequence(Qt::Key_Plus),
          QKeySequence(Qt::CTRL | Qt::Key_T), QKeySequence(QKeySequence::Save)}) {
        f.Key(keys);
    }
    EXPECT_EQ(f.n(), 3);
    EXPECT_FALSE(f.form->CheckBox1->isChecked());
    EXPECT_EQ(dialog.asked, 0);
    QTest::mouseRelease(f.box(), Qt::LeftButton, {}, QPoint(600, 650));
    // The midpoint of the dragged line: (300 + 600) / 2 = 450 and (300 + 650) / 2 = 475.
    EXPECT_EQ(f.base().Pixel(450, 475), clBlack);

    // Calling the stepper directly starts a hold without mouse events; the press itself counts at
    // once, from 3 to 4.
    f.form->Stepper().Label1MouseDown(TMouseButton::mbLeft);
    EXPECT_EQ(f.n(), 4);
    f.Key(Qt::Key_Plus);
    f.Key(Qt::Key_F5);
    EXPECT_EQ(f.n(), 4);
    // The ignored keys must not end the hold either, so the stepper is still counting.
    EXPECT_EQ(f.form->Stepper().Mode(), StepMode::CountingUp);
    f.form->Stepper().Label1MouseUp();
    // After the release the same key works again, which shows that it was held off only by the
    // press.
    f.Key(Qt::Key_Plus);
    EXPECT_EQ(f.n(), 5);
}

// Asks the accessible interface instead of the widget's property, so the text is the one a screen
// reader would receive.
QString Said(QWidget* control, QAccessible::Text text) {
    return QAccessible::queryAccessibleInterface(control)->text(text);
}

TEST(AccessibleTexts, NameEachPaintedControlAndSayItsValue) {
    KeyedWindow f;
    struct Case {
        QWidget* control;
        const char* name;
        const char* description;
    };
    const Case atStart[] = {
        {f.form->PaintBox2, "pen color", "black"},
        {f.form->PaintBox3, "pen width", "thin"},
        {f.form->EnlBox, "magnifier zoom", "x2"},
        {f.form->magnBox, "magnifier", "off"},
        {f.form->Label1, "edges", "3"},
        {f.form->Label3, "angle", "120 degrees"},
        {f.form->PaintBox1, "drawing area", "a regular polygon with 3 edges and all its diagonals"},
    };
    for (const Case& c : atStart) {
        EXPECT_EQ(Said(c.control, QAccessible::Name), c.name);
        EXPECT_EQ(Said(c.control, QAccessible::Description), c.description) << c.name;
    }
    // The clicks land in the third colour cell of the top row (75 / 30 gives column 2), the third
    // width row (40 / 16 gives 2) and the third zoom cell, which starts at x = 71.
    QTest::mouseClick(f.form->PaintBox2, Qt::LeftButton, {}, QPoint(75, 15));
    QTest::mouseClick(f.form->PaintBox3, Qt::LeftButton, {}, QPoint(45, 40));
    QTest::mouseClick(f.form->EnlBox, Qt::LeftButton, {}, QPoint(90, 12));
    f.Key(Qt::Key_Plus);
    f.Key(QKeySequence(Qt::CTRL | Qt::Key_I));
    EXPECT_EQ(Said(f.form->PaintBox2, QAccessible::Description), "red");
    EXPECT_EQ(Said(f.form->PaintBox3, QAccessible::Description), "thick");
    EXPECT_EQ(Said(f.form->EnlBox, QAccessible::Description), "x10");
    EXPECT_EQ(Said(f.form->Label1, QAccessible::Description), "4");
    EXPECT_EQ(Said(f.form->Label3, QAccessible::Description), "90 degrees");
    EXPECT_EQ(Said(f.form->PaintBox1, QAccessible::Description),
              "a regular polygon with 4 edges and all its diagonals, crossing points marked");
    // Switched on last, because the drawing area's description would otherwise also give the lens
    // position and not match the text above.
    QTest::mouseClick(f.form->magnBox, Qt::LeftButton, {}, QPoint(52, 52));
    EXPECT_EQ(Said(f.form->magnBox, QAccessible::Description), "on");
}

}  // namespace
}  // namespace orvandel
