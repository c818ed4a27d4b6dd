// Tests of the painted control under Qt's offscreen platform: its repaints,
// its pixels on the screen and its mouse events.
#include <cstdint>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include "platform/canvas/qt_rect.h"
#include "platform/widgets/paint_box.h"

namespace orvandel {
namespace {

// Records the paint events a widget receives, before it handles them.
class PaintSpy : public QObject {
public:
    // Both lists get one entry for each paint event, so the same index in either means the same
    // repaint.
    std::vector<QRect> Painted;
    std::vector<QRegion> Regions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            Painted.push_back(static_cast<QPaintEvent*>(event)->region().boundingRect());
            Regions.push_back(static_cast<QPaintEvent*>(event)->region());
        }
        // The base filter returns false, which lets the paint event go on to the widget; returning
        // true would swallow it and the control would stay unpainted.
        return QObject::eventFilter(watched, event);
    }
};

// The rectangles of a QRegion do not overlap, so the plain sum counts no pixel twice.
std::int64_t Area(const QRegion& region) {
    std::int64_t area = 0;
    for (const QRect& r : region) area += std::int64_t{r.width()} * r.height();
    return area;
}

class PaintBoxTest : public testing::Test {
protected:
    // The paint handler and the spy are in place before the window is shown, so the very first
    // repaint is both counted and recorded. The wait for exposure comes before settling because a
    // window gets its paint events only once it is exposed.
    void SetUp() override {
        window.resize(200, 150);
        box.OnPaint = [this] {
            ++paintHandlerRuns;
            box.Canvas().Brush.Color = clMoneyGreen;
            box.Canvas().FillRect({0, 0, 120, 90});
        };
        box.installEventFilter(&spy);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        Settle();
    }

    static void Settle() {
        // Handling one event can post another, such as an update that leads to a paint, so a
        // single pass might stop too early.
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }

    // Sets the records back to zero, so that a test counts only what follows and not the first
    // showing from SetUp.
    void Restart() {
        spy.Painted.clear();
        spy.Regions.clear();
        paintHandlerRuns = 0;
    }

    // The order of these members matters. The box is destroyed before its parent window and so
    // leaves the window's children in time; the other way round the window would delete a member
    // that was not allocated by new.
    QWidget window;
    TPaintBox box{&window, 10, 20, 120, 90};
    PaintSpy spy;
    int paintHandlerRuns = 0;
};

TEST_F(PaintBoxTest, TakesItsGeometryAndRunsThePaintHandlerWhenFirstShown) {
    EXPECT_EQ(box.geometry(), QRect(10, 20, 120, 90));
    // Equal minimum and maximum sizes mean that the control has a fixed size.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_TRUE(box.hasMouseTracking());
    EXPECT_EQ(box.Surface().Width(), 120);
    EXPECT_EQ(box.Surface().Height(), 90);
    EXPECT_EQ(paintHandlerRuns, 1);
    EXPECT_EQ(spy.Painted.size(), 1u);
    // This is the last pixel of the 120 by 90 surface, so the handler's fill must have reached the
    // far corner.
    EXPECT_EQ(box.Surface().Pixel(119, 89), clMoneyGreen);
}

TEST_F(PaintBoxTest, ManyPrimitivesInAHandlerGiveOneRepaintOfTheirBox) {
    Restart();
    box.Canvas().Pen.Color = clRed;
    // The left edges run from 30 to 69 and the right ones from 35 to 74, the tops from 25 to 54
    // and the bottoms from 30 to 59. With right and bottom exclusive, their common box starts at
    // (30, 25) and measures 74 - 30 = 44 by 59 - 25 = 34.
    for (int i = 0; i < 1000; ++i)
        box.Canvas().Ellipse(30 + i % 40, 25 + i % 30, 35 + i % 40, 30 + i % 30);
    // Drawing must only note the damage; the repaint waits for the event loop, which has not run
    // yet.
    EXPECT_TRUE(spy.Painted.empty());
    Settle();
    ASSERT_EQ(spy.Painted.size(), 1u);
    EXPECT_EQ(spy.Painted[0], QRect(30, 25, 44, 34));
    EXPECT_EQ(paintHandlerRuns, 0);
    // The grab paints the control again, so it has to come after the checks of the counts.
    EXPECT_EQ(box.grab().toImage().pixel(50, 40), ToQRgb(box.Surface().Pixel(50, 40)));
}

// What the window shows is read from its backing store, an image on the
// offscreen platform, as the last repaint left it; a grab would paint anew.
TEST_F(PaintBoxTest, FarApartChangesRepaintAboutThemselvesAndShowEveryChangedPixel) {
    Restart();
    const std::vector<TRect> changes = {{2, 3, 14, 9}, {101, 78, 117, 88}};
    box.Canvas().Brush.Color = clRed;
    QRegion changed;
    for (const TRect& r : changes) {
        box.Canvas().FillRect(r);
        changed += ToQRect(r);
    }
    Settle();
    ASSERT_EQ(spy.Regions.size(), 1u);
    EXPECT_EQ(paintHandlerRuns, 0);
    // The two changes cover 12 x 6 + 16 x 10 = 232 pixels, which allows a repaint of 464. One box
    // around both would take 115 x 85 = 9775 and fail.
    EXPECT_LE(Area(spy.Regions[0]), 2 * Area(changed));
    QPaintDevice* device = window.backingStore()->paintDevice();
    // The cast below is valid only for an image, so any other device has to end the test here.
    ASSERT_EQ(device->devType(), QInternal::Image);
    const QImage& shown = *static_cast<QImage*>(device);
    // QRect's right() and bottom() are the last column and row inside it, hence the inclusive
    // loops. mapTo adds the control's place in the window: its pixel (2, 3) is read at (12, 23).
    for (const QRect& r : changed)
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                ASSERT_EQ(shown.pixel(box.mapTo(&window, QPoint(x, y))), ToQRgb(clRed)) << x << ", " << y;
}

// A device of another pixel format than the surface's takes the painter's
// own conversion.
TEST_F(PaintBoxTest, ShowsItsSurfaceOnADeviceOfAnotherFormat) {
    QImage device(box.size(), QImage::Format_RGB16);
    box.render(&device);
    EXPECT_EQ(device, box.Surface().Image().convertToFormat(QImage::Format_RGB16));
}

// Unlike drawing on the canvas, which repaints from the surface alone, Invalidate and an update()
// from outside both have to run the handler again.
TEST_F(PaintBoxTest, InvalidateAndForeignRepaintsRunThePaintHandler) {
    Restart();
    box.Invalidate();
    Settle();
    EXPECT_EQ(paintHandlerRuns, 1);
    Restart();
    box.update();
    Settle();
    EXPECT_EQ(paintHandlerRuns, 1);
    // With nothing requested the control must stay quiet; a repaint that asked for the next one
    // would show up here.
    Restart();
    Settle();
    EXPECT_EQ(paintHandlerRuns, 0);
    EXPECT_TRUE(spy.Painted.empty());
}

using MouseCall = std::tuple<char, TMouseButton, int, int>;

TEST_F(PaintBoxTest, MouseEventsReachTheHandlersInWholePixels) {
    std::vector<MouseCall> calls;
    box.OnMouseDown = [&](TMouseButton b, int x, int y) { calls.emplace_back('d', b, x, y); };
    box.OnMouseUp = [&](TMouseButton b, int x, int y) { calls.emplace_back('u', b, x, y); };
    // A move carries no button of its own, so mbLeft only fills the tuple and says nothing about
    // what is held.
    box.OnMouseMove = [&](int x, int y) { calls.emplace_back('m', TMouseButton::mbLeft, x, y); };
    // Builds the event by hand because the positions need fractions, and sends it directly, so the
    // handler has run when the call returns.
    const auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButton button,
                          Qt::MouseButtons held) {
        QMouseEvent event(type, at, box.mapToGlobal(at), button, held, Qt::NoModifier);
        QCoreApplication::sendEvent(&box, &event);
    };
    send(QEvent::MouseMove, {4.5, 6.0}, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, {5.7, 7.2}, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonPress, {6.0, 7.0}, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    // Positions are rounded down and not toward zero: 5.7 gives 5, but -0.5 gives -1. They are not
    // clamped either, so y = 200 arrives as it is although the control is 90 high.
    send(QEvent::MouseMove, {-0.5, 200.0}, Qt::NoButton, Qt::LeftButton | Qt::RightButton);
    send(QEvent::MouseButtonRelease, {-3.0, 8.0}, Qt::LeftButton, Qt::RightButton);
    send(QEvent::MouseButtonRelease, {-3.0, 8.0}, Qt::RightButton, Qt::NoButton);
    // The back button has no counterpart among the expected calls: nine events go in and eight
    // calls come out.
    send(QEvent::MouseButtonPress, {1.0, 1.0}, Qt::BackButton, Qt::BackButton);
    send(QEvent::MouseButtonPress, {2.0, 3.0}, Qt::MiddleButton, Qt::MiddleButton);
    send(QEvent::MouseButtonRelease, {2.0, 3.0}, Qt::MiddleButton, Qt::NoButton);
    const std::vector<MouseCall> expected = {
        {'m', TMouseButton::mbLeft, 4, 6},    {'d', TMouseButton::mbLeft, 5, 7},
        {'d', TMouseButton::mbRight, 6, 7},   {'m', TMouseButton::mbLeft, -1, 200},
        {'u', TMouseButton::mbLeft, -3, 8},   {'u', TMouseButton::mbRight, -3, 8},
        {'d', TMouseButton::mbMiddle, 2, 3},  {'u', TMouseButton::mbMiddle, 2, 3},
    };
    EXPECT_EQ(calls, expected);
}

TEST_F(PaintBoxTest, SynthesizedClickArrivesAsDownAndUp) {
    std::vector<MouseCall> calls;
    box.OnMouseDown = [&](TMouseButton b, int x, int y) { calls.emplace_back('d', b, x, y); };
    box.OnMouseUp = [&](TMouseButton b, int x, int y) { calls.emplace_back('u', b, x, y); };
    QTest::mouseClick(&box, Qt::RightButton, Qt::NoModifier, QPoint(12, 34));
    EXPECT_EQ(calls, (std::vector<MouseCall>{{'d', TMouseButton::mbRight, 12, 34},
                                             {'u', TMouseButton::mbRight, 12, 34}}));
}

}  // namespace
}  // namespace orvandel
