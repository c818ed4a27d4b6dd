// The pointer driver's presses, moves, double clicks and grabs.
#include "pointer_driver.h"

#include <QCoreApplication>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <cstdlib>

namespace orvandel {

// Turns positions and button changes into Qt mouse, enter and leave events for one window. MoveTo,
// Press and Release update the shared position and held buttons before Send or HoverOver builds an
// event from them, so the order of those updates shows in what a widget receives. Elapse alone
// moves the clock, which stamps mouse events and decides double clicks.
PointerDriver::PointerDriver(QWidget& window) : window_(window) {}

void PointerDriver::Elapse(int milliseconds) { clock_ += static_cast<ulong>(milliseconds); }

// Qt only sees the moves delivered to it, so only those can spoil a double click.
void PointerDriver::MoveTo(QPoint position) {
    position_ = position;
    QWidget* target = held_ ? grabber_ : WidgetAt(position);
    if (!held_) HoverOver(target);
    if (target == nullptr) return;
    const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    // Each axis is compared alone: with a distance of 5, a move 5 right and 5 down keeps the pair,
    // 6 on either axis ends it, and going back does not restore it.
    if (std::abs(position.x() - lastPressPosition_.x()) > distance ||
        std::abs(position.y() - lastPressPosition_.y()) > distance) {
        lastPressButton_ = Qt::NoButton;
    }
    Send(*target, QEvent::MouseMove, Qt::NoButton);
}

// X reports no second press of a button already down.
void PointerDriver::Press(Qt::MouseButton button) {
    if (held_ & button) return;
    // A second button keeps the first one's grabber, even a null one.
    if (!held_) grabber_ = WidgetAt(position_);
    held_ |= button;
    if (grabber_ == nullptr) return;
    const bool twice = IsDoubleClick(button);
    Send(*grabber_, twice ? QEvent::MouseButtonDblClick : QEvent::MouseButtonPress, button);
}

void PointerDriver::Release(Qt::MouseButton button) {
    if (!(held_ & button)) return;
    // Cleared before sending, so the release event's buttons() no longer lists this button.
    held_ &= ~button;
    if (grabber_ != nullptr) Send(*grabber_, QEvent::MouseButtonRelease, button);
    if (held_) return;
    grabber_ = nullptr;
    HoverOver(WidgetAt(position_));
}

QWidget* PointerDriver::WidgetAt(QPoint position) const {
    // Needed before childAt, whose null would otherwise turn an outside point into the window
    // itself.
    if (!window_.rect().contains(position)) return nullptr;
    QWidget* child = window_.childAt(position);
    return child != nullptr ? child : &window_;
}

// Widgets see the press that makes a double click only as the double click
// itself, as QWidgetWindow delivers it.
bool PointerDriver::IsDoubleClick(Qt::MouseButton button) {
    const auto interval =
        static_cast<ulong>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const bool twice = button == lastPressButton_ && clock_ - lastPressTime_ < interval;
    lastPressTime_ = clock_;
    // A completed pair is forgotten: three quick presses arrive as press, double click, press.
    lastPressButton_ = twice ? Qt::NoButton : button;
    lastPressPosition_ = position_;
    return twice;
}

void PointerDriver::Send(QWidget& target, QEvent::Type type, Qt::MouseButton button) {
    // Under a grab this may be negative: window x 3 is -5 in a widget starting at 8.
    const QPointF local = position_ - target.mapTo(&window_, QPoint(0, 0));
    QMouseEvent event(type, local, QPointF(position_), QPointF(window_.mapToGlobal(position_)),
                      button, held_, Qt::NoModifier);
    event.setTimestamp(clock_);
    QCoreApplication::sendEvent(&target, &event);
}

void PointerDriver::HoverOver(QWidget* widget) {
    if (widget == hovered_) return;
    if (hovered_ != nullptr) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(hovered_, &leave);
    }
    hovered_ = widget;
    if (widget == nullptr) return;
    const QPointF local = position_ - widget->mapTo(&window_, QPoint(0, 0));
    QEnterEvent enter(local, QPointF(position_), QPointF(window_.mapToGlobal(position_)));
    QCoreApplication::sendEvent(widget, &enter);
}

}  // namespace orvandel
