// Carrying out one random event on the window, and its line in the log.
#include "random_event.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeySequence>
#include <QTest>
#include <QTimerEvent>
#include <sstream>

namespace orvandel {
namespace {

// Describe writes an event as text and Perform carries it out, both from the same RandomEvent.
// Perform first advances the driver's clock, then turns the point into window coordinates. Pointer
// actions go through the driver, while ticks, repaints and keys go to the form's own objects. The
// key predicates classify an event without performing it.
constexpr int kHoldMilliseconds = 40;

const char* ButtonName(Qt::MouseButton button) {
    switch (button) {
        case Qt::LeftButton:
            return "left";
        case Qt::RightButton:
            return "right";
        case Qt::MiddleButton:
            return "middle";
        default:
            return "no button";
    }
}

std::string Point(const RandomEvent& event) {
    std::ostringstream text;
    text << event.Where.Name << " (" << event.At.x() << ", " << event.At.y() << ")";
    return text.str();
}

// A null widget means At is already in window coordinates; otherwise mapTo needs the form to be an
// ancestor of the widget.
QPoint InWindow(const RandomEvent& event, TForm1& form) {
    return event.Where.Widget == nullptr ? event.At : event.Where.Widget->mapTo(&form, event.At);
}

}  // namespace

// Modifiers are compared whole, so Ctrl+Shift+Q does not count as the quit key.
bool IsQuitKey(const RandomEvent& event) {
    return event.What == Action::Key && event.Key == Qt::Key_Q &&
           event.Modifiers == Qt::ControlModifier;
}

bool IsUndoKey(const RandomEvent& event) {
    return event.What == Action::Key && event.Key == Qt::Key_Z && event.Modifiers == Qt::ControlModifier;
}

bool IsRedoKey(const RandomEvent& event) {
    return event.What == Action::Key &&
           ((event.Key == Qt::Key_Z && event.Modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) ||
            (event.Key == Qt::Key_Y && event.Modifiers == Qt::ControlModifier));
}

std::string Describe(const RandomEvent& event) {
    std::ostringstream text;
    text << "+" << event.PauseBefore << " ms: ";
    switch (event.What) {
        case Action::Move:
            text << "move to " << Point(event);
            break;
        case Action::Press:
            text << "press " << ButtonName(event.Button) << " at " << Point(event);
            break;
        case Action::Release:
            text << "release " << ButtonName(event.Button);
            // Without a move first, Perform ignores At, so the log names no point.
            if (event.MovesFirst) text << " at " << Point(event);
            break;
        case Action::Tick:
            text << "timer tick";
            break;
        case Action::Click:
            text << "click " << ButtonName(event.Button) << " at " << Point(event);
            break;
        case Action::DoubleClick:
            text << "double-click " << ButtonName(event.Button) << " at " << Point(event);
            break;
        case Action::Expose:
            text << "window exposed";
            break;
        case Action::Key:
            text << "key "
                 << QKeySequence(QKeyCombination(event.Modifiers, event.Key)).toString().toStdString();
            break;
    }
    return text.str();
}

void Perform(const RandomEvent& event, PointerDriver& driver, TForm1& form) {
    // The pause comes before any press, so it counts towards the double-click interval.
    driver.Elapse(event.PauseBefore);
    const QPoint at = InWindow(event, form);
    switch (event.What) {
        case Action::Move:
            driver.MoveTo(at);
            break;
        case Action::Press:
            driver.MoveTo(at);
            driver.Press(event.Button);
            break;
        case Action::Release:
            if (event.MovesFirst) driver.MoveTo(at);
            driver.Release(event.Button);
            break;
        case Action::Tick:
            if (form.Timer1->isActive()) {
                // QTimer answers a timer event that carries its own id by emitting timeout, so the
                // tick runs here at once without waiting for the clock.
                QTimerEvent tick(form.Timer1->timerId());
                QCoreApplication::sendEvent(form.Timer1, &tick);
            }
            break;
        // The second press comes 80 ms after the first, 40 held and 40 released, and the repeated
        // move to the same point leaves the pair intact. If an earlier press already pairs with
        // the first one here, that one is the double click and the second arrives as a plain
        // press.
        case Action::DoubleClick:
            driver.MoveTo(at);
            driver.Press(event.Button);
            driver.Elapse(kHoldMilliseconds);
            driver.Release(event.Button);
            driver.Elapse(kHoldMilliseconds);
            [[fallthrough]];
        case Action::Click:
            driver.MoveTo(at);
            driver.Press(event.Button);
            driver.Elapse(kHoldMilliseconds);
            driver.Release(event.Button);
            break;
        case Action::Expose:
            // An exposure repaints every widget in it; an update of the
            // window alone would leave its opaque children out.
            form.update();
            // update() only queues a paint, so the repaint happens when the caller next processes
            // events.
            for (QWidget* child : form.findChildren<QWidget*>()) child->update();
            break;
        case Action::Key: {
            QWidget* focus = QApplication::focusWidget();
            // With no focus widget, the form itself gets the key press and release.
            QTest::keyClick(focus != nullptr ? focus : &form, event.Key, event.Modifiers);
            break;
        }
    }
}

}  // namespace orvandel
