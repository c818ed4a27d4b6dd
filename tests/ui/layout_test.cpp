// Tests of the window's layout: places, captions, tab order, colours and
// frames.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>

#include "window_fixture.h"

namespace orvandel {
namespace {

// One row per control. The control is reached through a function because the widgets exist only
// once a test has built its own window. With sizesToText set, only the top left corner of geometry
// is compared and the width and height in the row go unchecked.
struct Placement {
    const char* name;
    QWidget* (*control)(TForm1&);
    QRect geometry;
    const char* caption;  // empty where the control has none
    bool sizesToText = false;
};

// A lambda without captures converts to a plain function pointer, and the spelled-out return type
// lets fields of different widget classes share one pointer type.
#define CONTROL(field) [](TForm1& f) -> QWidget* { return f.field; }

const Placement kPlacements[] = {
    {"PaintBox1", CONTROL(PaintBox1), {8, 8, 1001, 1001}, ""},
    {"Label5", CONTROL(Label5), {1024, 8, 80, 16}, "save image to", true},
    {"BitBtn1", CONTROL(BitBtn1), {1024, 32, 113, 25}, "file"},
    {"BitBtn2", CONTROL(BitBtn2), {1024, 64, 113, 25}, "clipboard"},
    {"BitBtn3", CONTROL(BitBtn3), {1024, 120, 113, 25}, "repaint"},
    {"BitBtn4", CONTROL(BitBtn4), {1024, 160, 113, 25}, "statistics"},
    {"CheckBox1", CONTROL(CheckBox1), {1024, 208, 121, 17}, "intersections"},
    {"Label2", CONTROL(Label2), {1024, 240, 35, 16}, "edges", true},
    {"Label1", CONTROL(Label1), {1024, 264, 113, 25}, "3"},
    {"Label4", CONTROL(Label4), {1024, 296, 31, 16}, "angle", true},
    {"Label3", CONTROL(Label3), {1024, 320, 113, 25}, "120"},
    {"CheckBox2", CONTROL(CheckBox2), {1024, 352, 129, 17}, "integer angles"},
    {"CheckBox3", CONTROL(CheckBox3), {1024, 384, 121, 17}, "regions"},
    {"Label8", CONTROL(Label8), {1024, 448, 52, 16}, "magnifier", true},
    {"EnlBox", CONTROL(EnlBox), {1024, 472, 105, 25}, ""},
    {"magnBox", CONTROL(magnBox), {1024, 512, 105, 105}, ""},
    {"Label6", CONTROL(Label6), {1024, 632, 53, 16}, "pen color", true},
    {"PaintBox2", CONTROL(PaintBox2), {1024, 656, 91, 121}, ""},
    {"Label7", CONTROL(Label7), {1024, 784, 55, 16}, "pen width", true},
    {"PaintBox3", CONTROL(PaintBox3), {1024, 808, 91, 48}, ""},
    {"SpeedButton1", CONTROL(SpeedButton1), {1024, 880, 97, 33}, "reset"},
};

// Labels and buttons share no base class with a text(), so each is tried in turn. Other widgets
// give a null string, which QString compares equal to the table's "".
QString CaptionOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text();
    return {};
}

TEST(Layout, EveryControlSitsAtItsPlaceWithItsCaption) {
    WindowFixture f;
    for (const Placement& p : kPlacements) {
        QWidget* control = p.control(*f.form);
        if (p.sizesToText) {
            EXPECT_EQ(control->pos(), p.geometry.topLeft()) << p.name;
            // The width of such a label depends on the font, so it is held to its own size hint
            // rather than to fixed numbers.
            EXPECT_EQ(control->size(), control->sizeHint()) << p.name;
            // The ink of the last letter, not just its advance, lies inside.
            EXPECT_LT(QFontMetrics(control->font()).boundingRect(p.caption).right(), control->width())
                << p.name;
        } else {
            EXPECT_EQ(control->geometry(), p.geometry) << p.name;
        }
        EXPECT_EQ(CaptionOf(control), QString(p.caption)) << p.name;
        // Positions are relative to the parent, so the table's numbers are window coordinates only
        // while the form itself is the parent.
        EXPECT_EQ(control->parentWidget(), f.form.get()) << p.name;
    }
}

TEST(Layout, WindowIsFixedAndNamed) {
    WindowFixture f;
    EXPECT_EQ(f.form->windowTitle(), "Orvandel");
    EXPECT_EQ(f.form->size(), QSize(1154, 1019));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(f.form->minimumSize(), f.form->maximumSize());
}

TEST(Layout, TabOrderRunsFromIntersectionsToStatistics) {
    WindowFixture f;
    const QWidget* expected[] = {f.form->CheckBox1, f.form->BitBtn1,   f.form->BitBtn2, f.form->BitBtn3,
                                 f.form->CheckBox2, f.form->CheckBox3, f.form->BitBtn4};
    const QWidget* at = expected[0];
    for (const QWidget* next : expected) {
        // A failure names the control that was expected, not the one the walk reached.
        EXPECT_EQ(at, next) << next->objectName().toStdString();
        // Leaves the current control first, then skips whatever cannot take the focus or is not
        // shown. The window must be visible here: with nothing visible the circular chain would be
        // walked forever.
        do {
            at = at->nextInFocusChain();
        } while (at->focusPolicy() == Qt::NoFocus || !at->isVisible());
    }
    // Without a focus policy the button is passed over by the walk above, hence its absence from
    // the list.
    EXPECT_EQ(f.form->SpeedButton1->focusPolicy(), Qt::NoFocus);
}

TEST(Layout, StepperAndAngleLabelsAreColoured) {
    WindowFixture f;
    EXPECT_EQ(f.form->Label1->Color(), clYellow);
    EXPECT_EQ(f.form->Label3->Color(), clMoneyGreen);
    EXPECT_EQ(f.form->Label1->cursor().shape(), Qt::PointingHandCursor);
    for (QWidget* picker : {static_cast<QWidget*>(f.form->EnlBox), static_cast<QWidget*>(f.form->magnBox),
                            static_cast<QWidget*>(f.form->PaintBox2),
                            static_cast<QWidget*>(f.form->PaintBox3)}) {
        EXPECT_EQ(picker->cursor().shape(), Qt::PointingHandCursor);
    }
    EXPECT_FALSE(f.form->CheckBox1->isChecked());
    EXPECT_FALSE(f.form->CheckBox2->isChecked());
    EXPECT_FALSE(f.form->CheckBox3->isChecked());
    EXPECT_FALSE(f.form->Timer1->isActive());
}

TEST(Layout, FramesLieTwoPixelsAroundTheirControlsOnly) {
    WindowFixture f;
    // repaint() paints at once instead of queueing an update, so the drawing is done before pixels
    // are read.
    f.form->repaint();
    const TBitmap& surface = f.form->FormSurface();
    // Both corners are inclusive. Label1 covers 1024 to 1136 across and 264 to 288 down, so two
    // pixels more on each side give (1022, 262) to (1138, 290).
    for (const QRect& outer : {QRect(QPoint(1022, 262), QPoint(1138, 290)),
                               QRect(QPoint(6, 6), QPoint(1010, 1010)),
                               QRect(QPoint(1022, 318), QPoint(1138, 346)),
                               QRect(QPoint(1022, 654), QPoint(1116, 778)),
                               QRect(QPoint(1022, 806), QPoint(1116, 857)),
                               QRect(QPoint(1022, 510), QPoint(1130, 618)),
                               QRect(QPoint(1022, 470), QPoint(1130, 498))}) {
        // k = 0 is the outer ring and k = 1 the inner one, for Label1 (1023, 263) to (1137, 289),
        // which still lies outside the control.
        for (int k = 0; k <= 1; ++k) {
            const QRect ring = outer.adjusted(k, k, -k, -k);
            // The right and bottom sides are sampled only at their ends, the top and left sides
            // also at their middles.
            for (const QPoint& corner : {ring.topLeft(), ring.topRight(), ring.bottomLeft(),
                                         ring.bottomRight(), QPoint(ring.center().x(), ring.top()),
                                         QPoint(ring.left(), ring.center().y())}) {
                EXPECT_EQ(surface.Pixel(corner.x(), corner.y()), clBlack)
                    << corner.x() << "," << corner.y();
            }
        }
        // One pixel further out diagonally, (1021, 261) for Label1, must show the background, so a
        // frame thicker than two pixels at that corner fails.
        const QPoint beyond = outer.topLeft() - QPoint(1, 1);
        EXPECT_EQ(surface.Pixel(beyond.x(), beyond.y()), clBtnFace);
    }
}

}  // namespace
}  // namespace orvandel
