// Mouse input delivered to a window's widgets as an X server and Qt would
// deliver a real pointer's.
#pragma once

#include <QEvent>
#include <QPoint>
#include <QWidget>

namespace orvandel {

// Delivers mouse input to a window's widgets as Qt does for a real pointer
// under an X server; events sent straight to one widget would skip all of it.
// - With no button held, a move goes to the widget under the pointer, or to
//   none outside the window, with leave and enter as the pointer crosses
//   from one widget to another.
// - The first press grabs the pointer for the widget under it, or for
//   another program outside the window. Until the last button is released,
//   every move, press and release goes to that widget, in its own
//   coordinates however far outside it the pointer is; then the widget under
//   the pointer becomes the hovered one.
// - A press of the button pressed last, within the double-click interval,
//   with no move beyond the double-click distance between, arrives as a
//   double click.
// Positions are in the window's coordinates; time is the driver's own clock.
class PointerDriver {
public:
    explicit PointerDriver(QWidget& window);

    void MoveTo(QPoint position);
    void Press(Qt::MouseButton button);
    void Release(Qt::MouseButton button);
    void Elapse(int milliseconds);

    QPoint Position() const { return position_; }
    Qt::MouseButtons Held() const { return held_; }
    // Null with no button held, or while another program holds the grab.
    QWidget* Grabber() const { return grabber_; }
    QWidget* Hovered() const { return hovered_; }

private:
    QWidget* WidgetAt(QPoint position) const;
    void Send(QWidget& target, QEvent::Type type, Qt::MouseButton button);
    void HoverOver(QWidget* widget);
    bool IsDoubleClick(Qt::MouseButton button);

    QWidget& window_;
    QPoint position_{-100, -100};
    Qt::MouseButtons held_;
    QWidget* grabber_ = nullptr;
    QWidget* hovered_ = nullptr;
    ulong clock_ = 1000;
    ulong lastPressTime_ = 0;
    Qt::MouseButton lastPressButton_ = Qt::NoButton;
    QPoint lastPressPosition_;
};

}  // namespace orvandel
