// The events that end a held press without its release.
#include "platform/widgets/held_press.h"

#include <QMouseEvent>

namespace orvandel {

bool HeldPress::Lost(const QEvent& event) {
    // Without this check a plain hover move, which reports no buttons down, would count as a loss.
    if (!Held()) return false;
    bool lost = false;
    switch (event.type()) {
        case QEvent::WindowBlocked:
        case QEvent::WindowDeactivate:
        case QEvent::Hide:
        case QEvent::UngrabMouse:
            lost = true;
            break;
        case QEvent::MouseMove:
        case QEvent::MouseButtonPress:
            // One held button still down keeps the press: with left and right held, a move
            // reporting only right is no loss.
            lost = !(static_cast<const QMouseEvent&>(event).buttons() & held_);
            break;
        default:
            break;
    }
    if (lost) held_ = Qt::NoButton;
    return lost;
}

}  // namespace orvandel
