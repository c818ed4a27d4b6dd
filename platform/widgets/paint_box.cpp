// The painted control's damage, its one repaint per handler and its mouse
// events in surface pixels.
#include "platform/widgets/paint_box.h"

#include <optional>

#include <QMetaObject>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include "platform/canvas/qt_rect.h"
#include "platform/widgets/mouse_button.h"

namespace orvandel {
namespace {

// Low enough that the damage of a disc of markers hugs the disc, high
// enough that Qt's region and its painting rect by rect stay cheap: a
// thousand rows make about thirty rectangles at most.
constexpr std::int32_t kDamageBandRows = 32;

}  // namespace

TPaintBox::TPaintBox(QWidget* parent, int left, int top, int width, int height)
    : QWidget(parent), surface_(width, height), damage_(height, kDamageBandRows) {
    setGeometry(left, top, width, height);
    setFixedSize(width, height);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    Canvas().SetDamageListener([this](const TRect& r) { NoteDamage(r); });
}

void TPaintBox::Invalidate() {
    paintHandlerDue_ = true;
    update();
}

// Primitives can number hundreds of thousands per handler; they only grow
// the bands' boxes, and a single queued call turns them into one update once
// the handler has returned to the event loop.
void TPaintBox::NoteDamage(const TRect& r) {
    damage_.Add(r);
    if (repaintRequested_) return;
    repaintRequested_ = true;
    QMetaObject::invokeMethod(this, [this] { RequestRepaintOfDamage(); }, Qt::QueuedConnection);
}

void TPaintBox::RequestRepaintOfDamage() {
    repaintRequested_ = false;
    if (!damage_.Pending()) return;
    const QRegion region = ShownDamage();
    damage_.Clear();
    requested_ = requested_.united(region.boundingRect());
    update(region);
}

void TPaintBox::paintEvent(QPaintEvent* event) {
    // A paint that is not just showing our own damage means Qt needs the
    // picture again (first show, exposure, a grab), so the handler redraws it.
    if (!requested_.contains(event->region().boundingRect())) paintHandlerDue_ = true;
    requested_ = QRect();
    if (paintHandlerDue_) {
        paintHandlerDue_ = false;
        if (OnPaint) OnPaint();
        // What the handler drew inside this paint is shown by it already.
        if (damage_.Pending() && (ShownDamage() - event->region()).isEmpty()) damage_.Clear();
    }
    QPainter painter(this);
    view_.Paint(painter, event->region(), surface_.Image(), size(), devicePixelRatioF());
}

QRegion TPaintBox::ShownDamage() const {
    QRegion shown;
    for (const TRect& box : damage_.Boxes())
        shown += SurfaceView::ShownRect(ToQRect(box), surface_.Image().size(), size(), devicePixelRatioF());
    return shown;
}

// Fractional positions come from high-resolution devices and from a view
// shown reduced; the handlers work in whole surface pixels.
QPoint TPaintBox::PixelAt(const QMouseEvent* event) const {
    return SurfaceView::SurfacePixelAt(event->position(), surface_.Image().size(), size(),
                                      devicePixelRatioF());
}

bool TPaintBox::event(QEvent* event) {
    if (press_.Lost(*event) && OnPressLost) OnPressLost();
    return QWidget::event(event);
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    const auto button = ToMouseButton(event->button());
    const QPoint at = PixelAt(event);
    if (button) press_.Press(event->button());
    if (button && OnMouseDown) OnMouseDown(*button, at.x(), at.y());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = PixelAt(event);
    if (OnMouseMove) OnMouseMove(at.x(), at.y());
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    press_.Release(event->button());
    const auto button = ToMouseButton(event->button());
    const QPoint at = PixelAt(event);
    if (button && OnMouseUp) OnMouseUp(*button, at.x(), at.y());
}

void TPaintBox::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (OnMouseLeave) OnMouseLeave();
}

}  // namespace orvandel
