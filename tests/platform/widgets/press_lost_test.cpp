// The controls that report presses tell when a press ends without its
// release, for each sign Qt gives of it, once, and never for a press that
// its release ended.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

#include "platform/widgets/label.h"
#include "platform/widgets/paint_box.h"

namespace orvandel {
namespace {

// A shown window with a paint box and a label whose handlers count lost presses and releases. Each
// test case builds its own, so the counts start at zero and no press carries over.
struct Controls {
    Controls() {
        window.resize(300, 100);
        box = new TPaintBox(&window, 0, 0, 100, 100);
        label = new TLabel(&window, 150, 0, 100, 30, "3");
        for (auto* lost : {&boxLost, &labelLost}) *lost = 0;
        box->OnPressLost = [this] { ++boxLost; };
        label->OnPressLost = [this] { ++labelLost; };
        box->OnMouseDown = [](TMouseButton, int, int) {};
        label->OnMouseDown = [](TMouseButton) {};
        box->OnMouseUp = [this](TMouseButton, int, int) { ++boxReleases; };
        label->OnMouseUp = [this](TMouseButton) { ++labelReleases; };
        window.show();
        // Lets the events from showing the window pass before a test presses anything.
        QCoreApplication::processEvents();
    }
    // Leaves the left button down on both controls; a release, if a test wants one, is sent by the
    // test itself.
    void PressBoth() {
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(10, 10));
    }
    QWidget window;
    // The window is the parent of both controls and deletes them, so these pointers must not be
    // deleted here.
    TPaintBox* box;
    TLabel* label;
    int boxLost = 0;
    int labelLost = 0;
    int boxReleases = 0;
    int labelReleases = 0;
};

// Sends the bare event at once, without a real dialog or a change of the active window, so the
// controls can learn of it only through their window.
void SendToWindow(QWidget& window, QEvent::Type type) {
    QEvent event(type);
    QCoreApplication::sendEvent(&window, &event);
}

// The second NoButton is the state of the held buttons. It contradicts the earlier press, and that
// tells the control that the release went elsewhere.
void MoveWithNoButtonHeld(QWidget* widget) {
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 20), widget->mapToGlobal(QPointF(20, 20)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
}

struct LossCase {
    const char* Name;
    // Produces the sign on controls that may or may not have a press open; both loops over the
    // table use it.
    std::function<void(Controls&)> Lose;
    // Qt gives a label moves only while a button is held.
    bool LabelSeesIt = true;
};

const LossCase kLosses[] = {
    {"ModalDialogBlocksTheWindow", [](Controls& c) { SendToWindow(c.window, QEvent::WindowBlocked); }},
    {"WindowDeactivated", [](Controls& c) { SendToWindow(c.window, QEvent::WindowDeactivate); }},
    {"WindowHidden", [](Controls& c) { c.window.hide(); }},
    {"MoveArrivesWithNoButtonHeld",
     [](Controls& c) {
         MoveWithNoButtonHeld(c.box);
         MoveWithNoButtonHeld(c.label);
     },
     false},
};

TEST(PressLost, IsReportedOnceForEachSignThatTheReleaseWillNotCome) {
    for (const LossCase& loss : kLosses) {
        SCOPED_TRACE(loss.Name);
        Controls c;
        c.PressBoth();
        loss.Lose(c);
        EXPECT_EQ(c.boxLost, 1);
        // The label misses the move without a button, so in that case its press is still open at
        // this point.
        EXPECT_EQ(c.labelLost, loss.LabelSeesIt ? 1 : 0);
        // A further sign must not report a loss twice. For the label in the move case it is the
        // first one seen, which brings its count from 0 to 1, so both counts end at 1 in all
        // cases.
        SendToWindow(c.window, QEvent::WindowBlocked);
        MoveWithNoButtonHeld(c.box);
        EXPECT_EQ(c.boxLost, 1);
        EXPECT_EQ(c.labelLost, 1);
    }
}

TEST(PressLost, IsNotReportedForAPressItsReleaseEnded) {
    for (const LossCase& loss : kLosses) {
        SCOPED_TRACE(loss.Name);
        Controls c;
        c.PressBoth();
        QTest::mouseRelease(c.box, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(c.label, Qt::LeftButton, {}, QPoint(10, 10));
        // The same signs now come after the releases, when no press is open, and so must report
        // nothing.
        loss.Lose(c);
        EXPECT_EQ(c.boxLost, 0);
        EXPECT_EQ(c.labelLost, 0);
        EXPECT_EQ(c.boxReleases, 1);
        EXPECT_EQ(c.labelReleases, 1);
    }
}

TEST(PressLost, IsNotReportedForMovesWithTheButtonHeld) {
    Controls c;
    c.PressBoth();
    QTest::mouseMove(c.box, QPoint(30, 30));
    // A move has no button that caused it, hence NoButton, but LeftButton in the held state says
    // that the press goes on.
    QMouseEvent held(QEvent::MouseMove, QPointF(40, 40), c.box->mapToGlobal(QPointF(40, 40)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(c.box, &held);
    EXPECT_EQ(c.boxLost, 0);
    EXPECT_EQ(c.labelLost, 0);
}

}  // namespace
}  // namespace orvandel
