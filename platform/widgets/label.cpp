// The label's colour, its size from its text, and its mouse events.
#include "platform/widgets/label.h"

#include <algorithm>

#include <QMouseEvent>

#include "platform/widgets/mouse_button.h"

namespace orvandel {

TLabel::TLabel(QWidget* parent, int left, int top, int width, int height, const QString& caption)
    : QLabel(caption, parent) {
    setGeometry(left, top, width, height);
}

void TLabel::SetColor(TColor color) {
    color_ = color;
    // A child widget leaves its background to its parent unless this is set, so the Window colour
    // would not show.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor::fromRgb(ToQRgb(color)));
    setPalette(colours);
}

void TLabel::SetAutoSize(bool autoSize) {
    autoSize_ = autoSize;
    if (autoSize_) resize(sizeHint());
}

QSize TLabel::sizeHint() const {
    QSize hint = QLabel::sizeHint();
    if (autoSize_) {
        const QMargins margins = contentsMargins();
        // QRect::right() is the last column inside the box, so one is added: ink from column 1, 40
        // wide, has right() 40 and needs 41 pixels.
        const int ink = fontMetrics().boundingRect(text()).right() + 1;
        hint.setWidth(std::max(hint.width(), margins.left() + ink + margins.right() + 2 * margin()));
    }
    return hint;
}

void TLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (autoSize_ && event->type() == QEvent::FontChange) resize(sizeHint());
}

bool TLabel::event(QEvent* event) {
    // This runs before QLabel::event hands a press to mousePressEvent, so a stale press is
    // forgotten before the new one is recorded.
    if (press_.Lost(*event) && OnPressLost) OnPressLost();
    return QLabel::event(event);
}

void TLabel::mousePressEvent(QMouseEvent* event) {
    // A press is held only when OnMouseDown hears of it, so OnPressLost never follows an
    // unreported one.
    if (const auto button = ToMouseButton(event->button()); button && OnMouseDown) {
        press_.Press(event->button());
        OnMouseDown(*button);
    }
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The button is let go before the handler runs, so a handler that hides the label does not
    // turn this release into a loss.
    press_.Release(event->button());
    if (const auto button = ToMouseButton(event->button()); button && OnMouseUp) {
        OnMouseUp(*button);
    }
}

void TLabel::enterEvent(QEnterEvent*) {
    if (OnMouseEnter) OnMouseEnter();
}

void TLabel::leaveEvent(QEvent*) {
    if (OnMouseLeave) OnMouseLeave();
}

}  // namespace orvandel
